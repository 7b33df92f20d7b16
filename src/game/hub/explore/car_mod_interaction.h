#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

class InteractObjectNotifyComponent;
class PlayerRaycastComponent;
class RadarCanvasController;
class RadarCanvasFloatingWordTrigger;

/// A moving part of an inspected model that opens while the model is in hand.
class CarTrunkRotate final : public engine::Component {
 public:
  static void Describe(engine::Type<CarTrunkRotate>& type);

  void IntoInteraction();
  void OutInteraction();

  void OnStart() override;
  void OnStep() override;

  engine::Ref<engine::SceneObject> TransTrunk;
  float InteractionTime = 1;
  float LerpToRotate = 0.1f;
  float AngleToAdd = 60;
  float m_fCurrentInteractionTime = 0;
  bool m_bIntoInteraction = false;
  bool m_bOutInteraction = false;
  engine::Quat m_rotOriginal{1, 0, 0, 0};
  engine::Quat RotDestination{1, 0, 0, 0};
};

/// A model taken in hand and turned by dragging; turned to its target orientation it unlocks its keyword.
class CarModInteraction final : public engine::Component {
 public:
  static void Describe(engine::Type<CarModInteraction>& type);

  void OpenCarModInteraction();
  void CloseCarModInteraction();
  /// Each axis of the model's local Euler angles within `CarModEulerDiff` of `CarModEulerStand`, around the circle.
  bool IsInTargetOrientation() const;

  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;

  engine::Ref<engine::SceneObject> TransformCarMod;
  float SpeedOfRotate = 3;
  float TimeForInteObjMove = 1;
  float LerpOfMove = 0.1f;
  engine::Vec3 CarModEulerStand{0};
  engine::Vec3 CarModEulerDiff{10};

  float m_fCurrentObjMove = 0;
  bool m_bObjMove = false, m_bObjBack = false;
  engine::Vec3 m_vecOriginalLocalPos{0};
  engine::Quat m_rotOriginal{1, 0, 0, 0};
  engine::Ref<engine::SceneObject> m_OldParent;
  bool m_bInteracting = false;
  engine::Vec2 m_vecLastPointer{0};
  bool m_bMouseDown = false;
  engine::Ref<PlayerRaycastComponent> m_rayCastPlayer;
  engine::Ref<RadarCanvasController> m_canvas;
  engine::Ref<RadarCanvasFloatingWordTrigger> m_canvasTrigger;
  engine::Ref<engine::Camera> m_cameraMain;
  engine::Ref<InteractObjectNotifyComponent> m_IntNotifyCom;

 private:
  void Trunk(bool opening);
};

/// The shortest way round the circle between two angles in degrees.
float AngleBetween(float a, float b);

}  // namespace game
