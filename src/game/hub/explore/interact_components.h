#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/input/controls.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Renderer;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class FirstPersonController;
class InteractObjectComponent;
class InteractObjectNotifyComponent;
class MovableRoomSoundComponent;
class RadarCanvasController;
class RadarCanvasFloatingWordTrigger;

/// The look ray of the exploring player, with the zoom on the right button and crouching.
class PlayerRaycastComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayerRaycastComponent>& type);

  void CloseInteract();
  InteractObjectComponent* LastInteractObject() const { return m_lastInteractObject.Get(); }

  void OnStart() override;
  void OnFrame() override;

  float MaxRaycastDistance = 5;
  engine::LayerMask LayerMaskToCheck;
  engine::Ref<engine::Text> TextInteract;
  float fovInValue = 30, fovOutValue = 60;
  float FovTransition = 0.1f;
  float SquatTransition = 0.1f;
  engine::Key KeySquat = engine::Key::C;
  engine::Vec3 SquatLocalCamera{0, 0.8f, 0};
  engine::Ref<engine::SceneObject> InteractionObjectPoint;
  engine::Ref<engine::Camera> m_mainCamera;
  engine::Ref<InteractObjectComponent> m_lastInteractObject;
  bool m_bStartToFovIn = false, m_bStartToFovOut = false, m_bStartSquat = false;
  engine::Vec3 m_vecLocalCamera{0};
  engine::Ref<InteractObjectNotifyComponent> m_LastInteractNotifyObj;
  engine::Ref<FirstPersonController> m_rigidCtrl;

 private:
  bool Interacting() const;
};

/// Something the look ray highlights and that spins, or shows a picture, on click.
class InteractObjectComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<InteractObjectComponent>& type);

  void StartToInteract(bool interacting);
  void LookAt(bool looked_at);
  bool IsInteracting() const { return m_bInteract; }

  void OnStart() override;
  void OnFrame() override;

  std::string TextForInteracting;
  engine::Color TextColor = engine::kWhite;
  float AngleToTurn = 1;
  engine::Ref<engine::Material> BaseMaterial, TransparentMaterial;
  bool NeedChangeMaterial = false;
  engine::Event<> InteractAction;
  bool m_bInteract = false;
  engine::Ref<engine::Renderer> m_render;
  engine::Ref<class InteractUIObjectComponent> m_interactUI;
};

/// A picture shown while its object is interacted with.
class InteractUIObjectComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<InteractUIObjectComponent>& type);
  void OpenUI(bool open);

  engine::Ref<engine::Image> ImageOFUI;
  engine::Ref<engine::Texture> SpImage;
};

/// A prompt that, once its item is unlocked, opens a clue picture or runs a scene event on click.
class InteractObjectNotifyComponent final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<InteractObjectNotifyComponent>& type);

  void TriggerByCast(bool triggered);
  void CloseInteraction();
  bool IsJustClosed() const { return m_bJustCloseInteraction; }
  int GetCacheInteractionKeyWord() const { return m_cacheInteractKeyWord; }
  void setInteractingText();
  bool IsTriggered() const { return m_bTriggerOn; }
  bool ItemUnlocked() const;
  /// What a click does while triggered. True when something opened or ran.
  bool Click();

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  float VoiceTimeDuration = 0;
  engine::Ref<engine::Texture> SpPicture;
  engine::Ref<engine::Canvas> SelfCanvas;
  bool TriggerEnterShowObject = false;
  engine::Event<> EventCallBack, EventCallBackClose;
  engine::Ref<engine::Text> TxtInteracting;
  int KeyItemID = 0;
  std::string TagNameOfInteraction;
  bool NoShowInteractingString = false;
  int InteractionObjectUnlockKeywordID = 0;
  float InteractAfterClose = 0.5f;
  engine::Ref<engine::SceneObject> m_transPlayer;
  engine::Ref<MovableRoomSoundComponent> m_soundCom;
  engine::Ref<RadarCanvasController> m_canvas;
  engine::Ref<FirstPersonController> m_rigidCtrl;
  engine::Ref<RadarCanvasFloatingWordTrigger> m_canvasTrigger;
  bool m_bTriggerOn = false;
  /// The id of the keyword that the clue unlocks; 0 for none.
  int m_cacheInteractKeyWord = 0;
  bool m_bJustCloseInteraction = false;
  float m_curAfterCloseTime = 0;

 private:
  void WalkIn();
  bool RoomSoundFarEnough() const;
  void SetPrompt(bool shown);
};

/// The exploring player's room, for the room triggers, and the emitters heard from outside the rooms.
class PlayerInRoom final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayerInRoom>& type);
  void OnFrame() override;

  int CurrentRoomIndex = -1;
  std::vector<engine::Ref<engine::SceneObject>> RoomList;
  std::vector<engine::Ref<engine::SceneObject>> SounderList;
};

/// Loads the picture that the hub's capture wrote and shows it on a sprite renderer.
class ScreenShotLoader final : public engine::Component {
 public:
  static void Describe(engine::Type<ScreenShotLoader>& type);
  /// False, showing nothing, when there is no readable picture.
  bool AddSpriteToRender(engine::SpriteRenderer* renderer);

  std::string StrScreenShotFileName;
  std::unique_ptr<engine::Texture> last_screenshot_save;
};

/// Each angle moved by `share` of the short way round to its target: from 330 degrees, 30 is reached through 0.
engine::Vec3 TurnAnglesToward(engine::Vec3 from, engine::Vec3 to, float share);

/// The wake-up: the picture, a change of view, the head turning left, right and back, and two voices.
class PlayerRecoverComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayerRecoverComponent>& type);
  enum RotateFlag { RotateFlag_Left = 0, RotateFlag_Right = 1, RotateFlag_Orignal = 2 };

  bool IsDone() const { return done_; }
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::SpriteRenderer> SprRender;
  engine::Ref<engine::Camera> CameraIns;
  float TimeToWaitingForTransition = 1;
  float StartFovValue = 40, EndFovValue = 60, LerpOfFovTransition = 0.1f, TimeOfFovTransition = 1;
  engine::Vec3 EulerVectorLeft{0}, EulerVectorRight{0}, EulerVectorOriginal{0};
  engine::Ref<engine::SceneObject> TransPlayer;
  float TimeForRotatingToLeft = 1, TimeForRotatingToRight = 1, TimeForRotatingToOriginal = 1;
  float LerpForRotate = 0.1f;
  engine::Ref<engine::SceneObject> SoundObject;
  engine::SoundId evtReview3dVoice75, evtReview3dVoice76;
  bool m_bWaitingForTransition = false;
  float m_fCurFovTime = 0, m_fCurTimeForTransition = 0;
  bool m_bStartToRotatePlayer = false;
  RotateFlag m_flagRotate = RotateFlag_Left;
  float m_fCurRotateTime = 0;
  bool m_bStartToFov = false;
  engine::Ref<FirstPersonController> m_rigidCtrl;

 private:
  void Voice(const engine::SoundId& event);
  bool done_ = false;
};

}  // namespace game
