#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Camera;
}

namespace game {

class BlinkEffect;
class BookController;
class EvidenceGroupComponent;
class EvidencePartComponent;
class GameSaveAndLoadComponent;

/// Something on the desk that the camera can fly to. `TargetPosition` is the camera's pose for viewing it.
class CameraTargetPos final : public engine::Component {
 public:
  static void Describe(engine::Type<CameraTargetPos>& type);

  void NextAction() { m_nCurrentActionIndex = 1; }
  bool IsInitActionIndex() const { return m_nCurrentActionIndex == 0; }
  void ClearAction() { m_nCurrentActionIndex = 0; }
  void ExecuteNextEvent() { EventNext(); }
  void CallMoveForwardFinished() { MoveForwardFinished(); }
  void CallMoveOut() { MoveOut(); }

  engine::Ref<engine::SceneObject> TargetPosition;
  engine::Event<> EventNext;
  engine::Event<> MoveForwardFinished;
  engine::Event<> MoveOut;
  int m_nCurrentActionIndex = 0;
};

/// Flies the desk's camera to what is clicked and back home on a right click or a click on nothing.
class MouseSelectZoomIn final : public engine::Component {
 public:
  static void Describe(engine::Type<MouseSelectZoomIn>& type);

  void TargetToComputer();
  void ExistCurrentTransition();
  void RotationSelect(EvidencePartComponent* part);
  void DailyBookOpenRequest();
  bool IsMouseZooming() const { return m_bStartMove || m_bStartMoveBack; }
  bool IsMouseSelectObject() const;
  void _setStartMoveLerpValue();
  void _setComputerLerpValue();
  void _setBackMoveLerpValue();
  CameraTargetPos* CurrentTarget() const { return TargetTransform.Get(); }

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Camera> MainCameraAssigned;
  engine::LayerMask LayerMaskForCasting;
  float DistanceForCasting = 100;
  float turnForwardSpeed = 0.1f;
  float LerpForwardPos = 0.1f;
  float LerpBackPos = 0.1f;
  float turnBackSpeed = 0.1f;
  float PosDistanceLerp = 0.01f;
  engine::Ref<engine::SceneObject> BlinkMaskGo;

  engine::Ref<CameraTargetPos> TargetComputerTransform;
  engine::Ref<CameraTargetPos> TargetTransform;
  bool m_bStartMove = false;
  bool m_bStartMoveBack = false;
  engine::Vec3 m_vecOriginal{0};
  engine::Quat m_rotaion{1, 0, 0, 0};
  float m_fTempTurnForwardSpeed = 0.1f, m_fTempLerpForwardPos = 0.1f, m_fTempLerpBackPos = 0.1f,
        m_fTempturnBackSpeed = 0.1f;
  engine::Ref<GameSaveAndLoadComponent> m_saveCom;
  engine::Ref<BookController> bookController;
  engine::Ref<BlinkEffect> blinkEffect;
  engine::Ref<EvidenceGroupComponent> m_evidenceGroup;
  bool IsBlinking = false;

 private:
  void OnRecordReady();
  void LeftClick();
  void StartToward(CameraTargetPos* target);
  void Visit(CameraTargetPos* target);
  void _cancelAction();
  void Move();
  engine::SceneObject* Mover() const;
  EvidencePartComponent* TargetPart() const;
};

/// An earlier camera selector, kept for scenes that still hold it: a left click only casts its ray and a right click
/// only asks for the way home; nothing ever gives it a target, so it never moves the camera.
class MouseSelectComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<MouseSelectComponent>& type);
  void OnFrame() override;

  engine::Ref<engine::Camera> MainCameraAssigned;
  engine::LayerMask LayerMaskForCasting;
  float DistanceForCasting = 100;
  bool m_bStartMoveBack = false;
};

}  // namespace game
