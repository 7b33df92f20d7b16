/*
 * Moves the camera on each step toward the average place of its targets plus Offset, then puts the
 * arbiter at that average with the camera's yaw. Average also prunes targets that are gone, so the
 * list can become empty between the two checks in OnStep.
 */
#include "game/world/kit/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace game {

void CameraController::Describe(engine::Type<CameraController>& type) {
  type.Field("FollowingStyle", &CameraController::FollowingStyle)
      .Field("Tracking", &CameraController::Tracking)
      .Field("TrackDistance", &CameraController::TrackDistance)
      .Field("TrackSpeed", &CameraController::TrackSpeed)
      .Field("Targets", &CameraController::Targets)
      .Field("Offset", &CameraController::Offset)
      .Field("Arbiter", &CameraController::Arbiter);
}

void CameraController::OnEnable() {
  if (!Arbiter) Arbiter = &engine::CreateObject("Camera Arbiter", &object());
}

void CameraController::OnDestroy() {
  if (Arbiter) engine::DestroyNow(Arbiter.Get());
}

std::optional<engine::Vec3> CameraController::Average() {
  const auto gone = std::remove_if(Targets.begin(), Targets.end(), [](const auto& target) { return !target; });
  if (gone != Targets.end()) {
    engine::LogWarning("A camera target is missing; it is taken off the list");
    Targets.erase(gone, Targets.end());
  }
  if (Targets.empty()) return std::nullopt;
  engine::Vec3 sum{0};
  for (const auto& target : Targets) {
    sum += target->Position();
    // Aims ahead of the target: at x = 4, facing +x with TrackDistance 2, it counts as x = 6.
    if (Tracking == AimingAverage) sum += target->Forward() * TrackDistance;
  }
  return sum / static_cast<float>(Targets.size());
}

void CameraController::OnStep() {
  if (Targets.empty()) {
    engine::LogWarning("Main Camera must have one or more targets!");
    return;
  }
  // When every target has gone the camera stays where it is.
  const std::optional<engine::Vec3> average = Average();
  if (!average) return;
  const engine::Vec3 goal = *average + Offset;
  if (FollowingStyle == Stiff) {
    object().SetPosition(goal);
  } else {
    // The camera covers this share of the remaining gap, so it slows as it nears the goal. The
    // clamp stops a high TrackSpeed from carrying it past.
    const float share = std::clamp(engine::kPhysicsStep * TrackSpeed, 0.f, 1.f);
    object().SetPosition(object().Position() + (goal - object().Position()) * share);
  }
  if (!Arbiter) return;
  // Set after the camera has moved, so that it takes the new height. Pitch and roll are left out
  // to keep its forward axis level.
  Arbiter->SetPosition({average->x, object().Position().y, average->z});
  Arbiter->SetEuler({0, object().Euler().y, 0});
}

}  // namespace game
