#include "game/world/actors/name_tag_place.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace game {

namespace {

/// The plan is seen from above: its width is x and its depth z.
engine::Vec2 OnPlan(engine::Vec3 point) { return {point.x, point.z}; }

/// The area that two boxes share, each given by its middle and half its size. A box of no size, a point, counts by
/// how deep it lies in the other.
float Shared(engine::Vec2 a, engine::Vec2 a_half, engine::Vec2 b, engine::Vec2 b_half) {
  engine::Vec2 overlap = a_half + b_half - glm::abs(a - b);
  for (int axis = 0; axis < 2; ++axis) {
    if (a_half[axis] > 0 && b_half[axis] > 0)
      overlap[axis] = std::min(overlap[axis], 2 * std::min(a_half[axis], b_half[axis]));
  }
  return overlap.x > 0 && overlap.y > 0 ? overlap.x * overlap.y : 0;
}

/// A box on the plan, by its middle and half its size.
struct Box {
  engine::Vec2 middle, half;
};

/// Something a tag keeps off, and how near the tag's middle may come to it along the plan's width and depth.
struct Obstacle {
  engine::Vec2 middle, half, reach;
};

/// The box on the plan that an object draws in; none when it draws nothing.
std::optional<Box> BoxOnPlan(engine::SceneObject& object) {
  engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const engine::Vec3& corner : engine::DrawnCorners(object)) {
    low = glm::min(low, OnPlan(corner));
    high = glm::max(high, OnPlan(corner));
  }
  if (low.x > high.x) return std::nullopt;
  return Box{(low + high) / 2.f, (high - low) / 2.f};
}

/// Half the size of an object's own sprite on the plan, which lies flat.
engine::Vec2 HalfSpriteOf(const engine::SceneObject& object) {
  const auto* sprite = object.Get<engine::SpriteRenderer>();
  return sprite ? sprite->LocalRect().Size() / 2.f : engine::Vec2(0);
}

}  // namespace

void NameTagPlace::Describe(engine::Type<NameTagPlace>& type) {
  type.Field("Listener", &NameTagPlace::Listener)
      .Field("Reach", &NameTagPlace::Reach)
      .Field("People", &NameTagPlace::People)
      .Field("PersonReach", &NameTagPlace::PersonReach)
      .Field("Labels", &NameTagPlace::Labels)
      .Field("Floors", &NameTagPlace::Floors)
      .Field("Gap", &NameTagPlace::Gap);
}

void NameTagPlace::OnStart() {
  home_ = object().LocalPosition();
  half_ = HalfSpriteOf(object());
}

void NameTagPlace::OnFrame() {
  const engine::SceneObject* person = object().Parent();
  if (!person) return;
  // What the tag keeps off this frame, each with how near the tag's middle may come, and the room it keeps inside.
  std::vector<Obstacle> obstacles;
  const engine::Vec2 gap(Gap);
  if (Listener) obstacles.push_back({OnPlan(Listener->Position()), engine::Vec2(0), Reach + gap});
  for (const engine::Ref<engine::SceneObject>& other : People) {
    if (!other || other.Get() == person) continue;
    obstacles.push_back({OnPlan(other->Position()), engine::Vec2(0), PersonReach + gap});
    if (const engine::SceneObject* tag = other->Find(object().name); tag && tag->IsActive())
      obstacles.push_back({OnPlan(tag->Position()), HalfSpriteOf(*tag), half_ + gap});
  }
  for (const engine::Ref<engine::SceneObject>& label : Labels) {
    if (!label || !label->IsActive()) continue;
    if (const std::optional<Box> box = BoxOnPlan(*label)) obstacles.push_back({box->middle, box->half, half_ + gap});
  }
  const engine::Vec2 standing = OnPlan(person->Position());
  std::optional<Box> room;
  for (const engine::Ref<engine::SceneObject>& floor : Floors) {
    if (!floor || !floor->IsActive()) continue;
    room = BoxOnPlan(*floor);
    if (room && Shared(standing, engine::Vec2(0), room->middle, room->half) > 0) break;
    room.reset();
  }
  // How much of a place the tag would share with what it keeps off, and what of it would lie past the room's walls:
  // an area on the plan, 0 when it is clear.
  const auto crowding = [&](engine::Vec3 place) {
    const engine::Vec2 middle = standing + OnPlan(place);
    float shared = 0;
    for (const Obstacle& obstacle : obstacles) shared += Shared(middle, obstacle.reach, obstacle.middle, obstacle.half);
    if (room) {
      const engine::Vec2 size = (half_ + gap) * 2.f;
      shared += size.x * size.y - Shared(middle, half_ + gap, room->middle, room->half);
    }
    return shared;
  };

  // Home first, then its mirror on the far side; then each of those drawn a quarter and then half a tag aside, away
  // from a neighbour on the other side; then beside the person, as far out as another person may come.
  const engine::Vec3 mirror{-home_.x, home_.y, -home_.z};
  const engine::Vec3 quarter{half_.x / 2, 0, 0}, half{half_.x, 0, 0};
  const float beside = PersonReach.x + Gap;
  const engine::Vec3 places[] = {
      home_,        mirror,       home_ + quarter, home_ - quarter, mirror + quarter,     mirror - quarter,
      home_ + half, home_ - half, mirror + half,   mirror - half,   {beside, home_.y, 0}, {-beside, home_.y, 0}};
  const engine::Vec3* best = &places[0];
  float least = std::numeric_limits<float>::max();
  for (const engine::Vec3& place : places) {
    const float shared = crowding(place);
    if (shared < least) {
      least = shared;
      best = &place;
    }
    if (shared <= 0) break;
  }
  moved_ = best != &places[0];
  if (object().LocalPosition() != *best) object().SetLocalPosition(*best);
}

}  // namespace game
