#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/frame.h"

namespace engine {
class Button;
class Camera;
class Frame;
class Image;
class Text;
}  // namespace engine

namespace game {

class FirstPersonController;
class MovableRoomSoundComponent;
class PlayerRaycastComponent;
class RadarMonitorComponent;
class SignalCollectorController;
class SoundRoomComponent;
class InteractObjectComponent;
struct KeyWord;

/// One drifting copy of a floating word, fading over its life.
class FloatingWordsComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<FloatingWordsComponent>& type);
  void OnStart() override;
  void OnFrame() override;

  bool StartToFloat = false;
  engine::Vec2 MoveDirection{0};
  float DestroyTime = 1;
  float AddAlpha = 0;
  float m_fCurDestroyTime = 0;
  float DivideDestroyTime = 0;
  engine::Ref<engine::Text> m_textIns;
};

/// A word that drifts to its spot, trailing fading copies of itself.
class FloatingWordsComponentMgr final : public engine::Component {
 public:
  static void Describe(engine::Type<FloatingWordsComponentMgr>& type);

  void FloatWordFlyBack(engine::Callback<> callback, float fFlyBackTime, engine::SceneObject* posFlyBack,
                        bool bLocalPos);
  int ParticleCount() const { return particles_made_; }

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> ParticleTemplate;
  bool StartToGenerate = false;
  float GeneratingWordsTime = 0.2f;
  float ControlSpeed = 1;
  engine::Ref<engine::Text> TxtSource;
  float DestroyTime = 1;
  std::string StrTextContext;
  float RangeAddAlpha = 0;
  bool FloatToDestination = false;
  engine::Vec3 PosDestination{0};
  float LerpFloat = 0.05f;
  int KeyWordID = 0;
  float m_fCurrentGeneratingTime = 0;
  /// The word's own rectangle, whose size every particle takes.
  engine::Ref<engine::Frame> m_txtRectTrans;
  engine::Callback<> m_acCallBack;
  bool m_bStartFlyBackToClueUI = false;
  float m_fCurrentFlyBackTime = 0;
  float m_fFlyBackTime = 0;
  bool IsLocalPos = false;

 private:
  void MakeParticle();
  int particles_made_ = 0;
};

struct FloatingWordsMgrWithID {
  engine::Ref<FloatingWordsComponentMgr> WordMgr;
  int KeyWordID = 0;
};

/// Makes the floating words of unlocked keywords and flies them back on request.
class RadarCanvasFloatingWordTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<RadarCanvasFloatingWordTrigger>& type);

  void AddWord(engine::SceneObject* trans, const std::string& strText, int nKeyWordID);
  const std::vector<int>& GetFloatingList();
  void RemoveFloatingWords(int nID);
  void MoveBackToClueUI(int nKeywordID, engine::SceneObject* posDest, engine::Callback<> callback, bool bLocal);

  engine::Ref<engine::SceneObject> DefaultStartFloatingTrans;
  engine::Ref<engine::SceneObject> FloatingWordTemplate;
  engine::Ref<engine::Camera> m_MainCamera;
  engine::Ref<engine::SceneObject> FloatToDestination;
  float FlyBackTime = 1;
  std::vector<FloatingWordsMgrWithID> m_lstWord;
  std::vector<int> m_lstFloatingCache;
};

/// A small map of the sound sources and the player.
class RadarMonitorComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<RadarMonitorComponent>& type);

  void resetPoint();
  void ToggleMonitor() { object().SetActive(!object().IsActiveSelf()); }
  void PlayVoice();
  void FirstCall() { object().SetActive(FirstEnable); }
  void OnClickPlayButton();
  void OnClickReplayButton();
  bool IsRunning() const { return m_bPlayerStart; }
  int VoicePointCount() const { return static_cast<int>(m_lstVoicePoint.size()); }

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Image> ImagePlayer;
  engine::Ref<engine::Frame> UIRectTrans;
  engine::Ref<engine::SceneObject> VoicePointTemplate;
  engine::Ref<engine::SceneObject> UIGroundTransform;
  bool FirstEnable = false;
  engine::Ref<class RadarCanvasController> CanvasCtrl;
  std::vector<engine::Ref<InteractObjectComponent>> m_lstInteractObject;
  engine::Ref<SoundRoomComponent> m_SoundRoom;
  float m_fGroundWidth = 0, m_fUIWidth = 0, m_fRate = 0;
  std::vector<engine::Ref<engine::SceneObject>> m_lstVoicePoint;
  engine::Ref<engine::SceneObject> m_tranPlayer;
  bool m_bPlayerStart = false;
  bool m_bResetPoint = false;

 private:
  void FindScene();
  bool found_ = false;
};

/// The exploration's overlay: clue pictures, the brain panels, the radar monitors and the scene change after a clue.
class RadarCanvasController final : public engine::Component {
 public:
  static void Describe(engine::Type<RadarCanvasController>& type);

  /// True when the picture opened.
  bool OpenUIInteract(engine::Texture* sprite, engine::SceneObject* objFly, const KeyWord* keyword);
  void CloseUIInteract();
  void OpenClueUI(bool bOpen);
  void OnCloseBrainSystemUI();
  void ToggleMonitor();
  void ChangeInteracting(bool interacting);
  void PlaySound();
  void OnTimelineProgressChanged();
  void callback();
  bool IsChangingScene() const { return m_bStartToChangeScene; }
  /// While a clue picture or a model in hand is up, with its Close shown or on its way, it holds the view still and the
  /// pointer free until it closes.
  bool HoldsView() const;
  /// Lowers a raised receiver and gives the pointer back to the view, as putting the radio and the map away does;
  /// nothing while a picture or a model holds the view.
  void GiveViewBack();

  void OnStart() override;
  void OnStep() override;
  void AfterFrame() override;

  std::vector<engine::Ref<RadarMonitorComponent>> LstRaderMonitor;
  engine::Ref<engine::Image> ImgInteract;
  engine::Ref<engine::Button> CloseBtn;
  float NeedTimeToOpen = 0.5f;
  float TimeToShowCloseBtn = 1;
  float TimeToChangeScene = 1;
  int IndexOfNextScene = 0;
  engine::Ref<SignalCollectorController> m_collectCtrl;
  bool m_bLastToggleInteract = false;
  double m_fLastCloseTime = 0;
  engine::Ref<FirstPersonController> PlayerFPSPerson;
  engine::Ref<MovableRoomSoundComponent> soundCom;
  engine::Ref<PlayerRaycastComponent> m_raycast;
  float m_fCurrentTimeToShowCloseBtn = 0;
  bool m_bStartShowCloseBtn = false;
  engine::Ref<engine::SceneObject> m_transFly;
  engine::Ref<RadarCanvasFloatingWordTrigger> m_canvasTrigger;
  int m_keywordCache = 0;
  bool m_bKeywordSysInstance = false;
  float m_fCurTimeToChangeScene = 0;
  bool m_bStartToChangeScene = false;

 private:
  engine::Routine CloseBrainAtEndOfFrame();
  void WatchKeywordSystem();
  void ShowCloseButton();
};

}  // namespace game
