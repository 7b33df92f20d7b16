#include "engine/physics/character_mover.h"

#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr int kMostSteps = 64;
/// A corner pushes back from two walls and the floor.
constexpr int kPushRounds = 3;
constexpr float kShallowest = 1e-4f;

}  // namespace

void CharacterMover::Describe(Type<CharacterMover>& type) {
  type.Base<CapsuleCollider>().Field("slope_limit", &CharacterMover::slope_limit).Method("Move", &CharacterMover::Move);
}

void CharacterMover::Move(Vec3 displacement) {
  // Steps of half the radius cannot pass through a wall, however thin.
  const float longest_step = std::max(WorldShape().GetVolume().half_size.x / 2, kShallowest);
  const float wanted_steps = std::ceil(glm::length(displacement) / longest_step);
  if (!std::isfinite(wanted_steps)) return;
  const Vec3 step = displacement / std::max(wanted_steps, 1.0f);
  grounded_ = false;
  for (int taken = 0; taken < std::clamp<float>(wanted_steps, 1, kMostSteps); ++taken) {
    object().SetPosition(object().Position() + step);
    for (int round = 0; round < kPushRounds && StepOutOfSolids(); ++round) {
    }
  }
}

bool CharacterMover::StepOutOfSolids() {
  const float least_upright = std::cos(glm::radians(slope_limit));
  bool pushed = false;
  for (Collider* solid : Roster<Collider>::Members()) {
    if (solid->is_trigger || solid->IsPlanar() || solid->object().IsBelow(object())) continue;
    const std::optional<Shape::Touch> touch = WorldShape().Penetration(solid->WorldShape());
    if (!touch) continue;
    const bool ground = touch->normal.y > std::max(least_upright, kShallowest);
    grounded_ |= ground;
    if (touch->distance < kShallowest) continue;
    // Ground pushes straight up, so that standing on a slope is standing still.
    const Vec3 push = ground ? kUp / touch->normal.y : touch->normal;
    object().SetPosition(object().Position() + push * touch->distance);
    pushed = true;
  }
  return pushed;
}

}  // namespace engine
