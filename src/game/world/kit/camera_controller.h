#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// A camera that follows the average place of its targets, with a yaw-only "Camera Arbiter" that walkers steer by.
class CameraController final : public engine::Component {
 public:
  enum MoveStyle { Loose, Stiff };
  enum TrackingStyle { PositionalAverage, AimingAverage };

  static void Describe(engine::Type<CameraController>& type);
  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override;
  engine::SceneObject* GetArbiter() const { return Arbiter.Get(); }

  MoveStyle FollowingStyle = Loose;
  TrackingStyle Tracking = AimingAverage;
  float TrackDistance = 2;
  float TrackSpeed = 5;
  std::vector<engine::Ref<engine::SceneObject>> Targets;
  engine::Vec3 Offset{0.5f, 10, -0.5f};
  engine::Ref<engine::SceneObject> Arbiter;

 private:
  /// Nothing when no target is left.
  std::optional<engine::Vec3> Average();
};

}  // namespace game
