/*
 * Moves an agent along its path and keeps its object in step. Advance first takes in any outside
 * move of the object, then crosses a link, walks the path or follows a given velocity, and writes
 * the new place back to the object. The agent's place on the mesh leaves out base_offset, and an
 * outside move is noticed by comparing the object's position with the one last written. The path
 * holds just the corners still ahead, so its front is the next one.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// A move of the object that is longer than this is a jump.
constexpr float kLongestStride = 0.75f;
constexpr float kLongestJump = 1000;

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed)
      .Field("angular_speed", &NavAgent::angular_speed)
      .Field("stopping_distance", &NavAgent::stopping_distance)
      .Field("base_offset", &NavAgent::base_offset)
      .Field("update_rotation", &NavAgent::update_rotation)
      .Field("stopped", &NavAgent::stopped)
      .Method("SetDestination", &NavAgent::SetDestination)
      .Method("RemainingDistance", &NavAgent::RemainingDistance)
      .Method("Warp", &NavAgent::Warp);
}

void NavAgent::OnEnable() { Roster<NavAgent>::Join(*this); }

void NavAgent::OnDisable() {
  Roster<NavAgent>::Leave(*this);
  path_.clear();
  place_.reset();
  given_velocity_.reset();
  velocity_ = Vec3(0);
}

bool NavAgent::SetDestination(Vec3 destination) {
  if (!IsOnMesh()) return false;
  // An outside move can shift the start of the new path or take the agent off its link, so it is
  // taken in first.
  FollowObject();
  // A link is crossed to its end before the new path begins.
  const std::optional<PathCorner> link_end = IsOnLink() ? std::optional(path_.front()) : std::nullopt;
  path_ = NavMesh::Current()->FindPath(link_end ? link_end->position : Feet(), destination);
  // FindPath leaves out its starting point, so the link's end goes back in front. Its by_link flag
  // keeps the agent on the link until it gets there.
  if (link_end) path_.insert(path_.begin(), *link_end);
  return true;
}

Vec3 NavAgent::Destination() const { return path_.empty() ? Feet() : path_.back().position; }

void NavAgent::ResetPath() {
  if (IsOnLink()) Warp(path_.front().position);
  path_.clear();
}

void NavAgent::Warp(Vec3 position) {
  path_.clear();
  // Without a place, FollowObject looks for the nearest point and does not slide, which is what
  // lets a warp pass through walls.
  place_.reset();
  object().SetPosition(position);
  if (IsActiveAndEnabled()) FollowObject();
}

bool NavAgent::IsOnMesh() const { return IsActiveAndEnabled() && NavMesh::Current(); }
bool NavAgent::IsOnLink() const { return !path_.empty() && path_.front().by_link; }
bool NavAgent::IsUnderWay() const { return !stopped && RemainingDistance() > stopping_distance; }
Vec3 NavAgent::Feet() const { return place_.value_or(object().Position()); }

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = Feet();
  // Each corner becomes the start of the next stretch, so stretches of 3 and 4 add up to 7.
  for (const PathCorner& corner : path_)
    distance += glm::distance(std::exchange(from, corner.position), corner.position);
  return distance;
}

Vec3 NavAgent::DesiredVelocity() const {
  return !path_.empty() && IsUnderWay() ? Normalized(path_.front().position - Feet()) * speed : Vec3(0);
}

std::optional<Vec3> NavAgent::SamplePathPosition(int area_mask, float max_distance) const {
  if (!IsOnMesh()) return std::nullopt;
  Vec3 point = Feet();
  if (!(area_mask & 1)) return point;
  for (const PathCorner& corner : path_) {
    const float stretch = glm::distance(point, corner.position);
    point = MoveTowards(point, corner.position, max_distance);
    // With a distance of 5 and stretches of 3 and 4, the first corner uses up 3 and the point ends
    // 2 along the second stretch.
    if ((max_distance -= stretch) <= 0) break;
  }
  return point;
}

void NavAgent::Advance(float seconds) {
  // The velocity is taken out before any early return, so it never carries over to a later frame.
  const std::optional<Vec3> given = std::exchange(given_velocity_, std::nullopt);
  if (!IsOnMesh()) return;
  FollowObject();
  if (!place_ || seconds <= 0) return;
  const Vec3 before = *place_;
  if (IsOnLink()) {
    // Also when stopped: there is no standing between the ends of a link.
    WalkPath(std::min(speed * seconds, glm::distance(before, path_.front().position)));
  } else if (IsUnderWay()) {
    WalkPath((given ? glm::length(*given) : speed) * seconds);
  } else if (given && *given != Vec3(0)) {
    place_ = NavMesh::Current()->Slide(before, before + *given * seconds);
    // A stopped or arrived agent may still have a path, which must now start from the new place.
    Replan();
  }
  // This is the motion really made, so an agent held fast by a wall has no velocity whatever it
  // was given.
  velocity_ = (*place_ - before) / seconds;
  if (*place_ == before) return;
  PlaceObject();
  if (update_rotation) Turn(seconds);
}

void NavAgent::FollowObject() {
  const WalkableSurface* surface = NavMesh::Current();
  const Vec3 position = object().Position();
  if (!surface || (place_ && position == placed_at_)) return;
  const Vec3 feet = position - kUp * base_offset;
  // Height is left out, so lifting the object straight up is no jump. A shift of 0.5 slides, one
  // of 2 jumps.
  const bool stride = place_ && glm::distance(Vec2(feet.x, feet.z), Vec2(place_->x, place_->z)) <= kLongestStride;
  // A short push on a link changes nothing: the place is kept and the object is put back on it
  // below.
  if (!stride || !IsOnLink()) {
    place_ = stride ? surface->Slide(*place_, feet) : surface->Nearest(feet, kLongestJump);
    if (!place_) return path_.clear();
    Replan();
  }
  PlaceObject();
}

void NavAgent::Replan() {
  if (!path_.empty()) path_ = NavMesh::Current()->FindPath(*place_, Destination());
}

void NavAgent::WalkPath(float distance) {
  while (!path_.empty()) {
    const float stretch = glm::distance(*place_, path_.front().position);
    // A stretch exactly as long as the distance still reaches its corner and removes it. Advance
    // relies on this to end a link, where it caps the step at the corner.
    if (stretch > distance) {
      place_ = MoveTowards(*place_, path_.front().position, distance);
      return;
    }
    place_ = path_.front().position;
    distance -= stretch;
    path_.erase(path_.begin());
  }
}

void NavAgent::Turn(float seconds) {
  const Vec3 heading(velocity_.x, 0, velocity_.z);
  const float angle = AngleBetween(object().Forward(), heading);
  // The check avoids a division by zero. For a 90 degree turn at 720 degrees a second, a frame of
  // 0.02 seconds covers 14.4 / 90 = 0.16 of the way.
  if (angle > 0)
    object().SetRotation(Slerp(object().Rotation(), LookRotation(heading), angular_speed * seconds / angle));
}

void NavAgent::PlaceObject() {
  object().SetPosition(*place_ + kUp * base_offset);
  // The position is read back, so a value that SetPosition has rounded is not mistaken for an
  // outside move.
  placed_at_ = object().Position();
}

}  // namespace engine
