#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/walkable_surface.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the NavMesh, and keeps it there whoever else moves it: a short move slides along the walls,
/// a long one is a jump to the nearest place on the mesh.
class NavAgent final : public Component {
 public:
  static constexpr int kAllAreas = -1;

  static void Describe(Type<NavAgent>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// Finds the path at once, to the point or as near as one can get. False when the agent is not on the mesh.
  bool SetDestination(Vec3 destination);
  /// Where the path ends; the agent's own place without one.
  Vec3 Destination() const;
  void ResetPath();
  /// Jumps, also through walls.
  void Warp(Vec3 position);

  bool IsOnMesh() const;
  bool IsOnLink() const;
  /// Along the path; 0 without one.
  float RemainingDistance() const;
  /// Towards the next corner at full speed; zero when stopped or arrived.
  Vec3 DesiredVelocity() const;
  /// Of the last move.
  Vec3 Velocity() const { return velocity_; }
  /// For this frame's move. An agent under way takes only the pace from it, and keeps to its path.
  void SetVelocity(Vec3 velocity) { given_velocity_ = velocity; }
  /// The point `max_distance` along the path, or its end. The whole mesh is area 0, so with a mask that lacks bit 0 the
  /// answer is the agent's own place. Nothing when the agent is not on the mesh.
  std::optional<Vec3> SamplePathPosition(int area_mask, float max_distance) const;

  /// Moves the agent by one frame.
  void Advance(float seconds);

  float speed = 3.5f;
  /// Degrees a second.
  float angular_speed = 720;
  /// It has arrived when this near to the end of its path.
  float stopping_distance = 0;
  /// The object's height above the mesh.
  float base_offset = 0;
  /// Turns the object the way it walks.
  bool update_rotation = true;
  /// A stopped agent keeps its path.
  bool stopped = false;

 private:
  bool IsUnderWay() const;
  Vec3 Feet() const;
  void FollowObject();
  void Replan();
  void WalkPath(float distance);
  void Turn(float seconds);
  void PlaceObject();

  /// On the mesh; nothing before the agent has found it.
  std::optional<Vec3> place_;
  /// Where the agent last left its object.
  Vec3 placed_at_{0};
  std::vector<PathCorner> path_;
  Vec3 velocity_{0};
  std::optional<Vec3> given_velocity_;
};

}  // namespace engine
