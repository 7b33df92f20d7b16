/*
 * Moves the avatar in one of two modes, chosen by InMouseMode. In mouse mode OnClickMove gives the
 * agent a destination, OnFrame turns the avatar, brakes near the end and sets the animator's
 * speed, and OnRootMotion hands the animation's displacement back to the agent as a velocity. With
 * a stick, Moving sets the heading and the speed, and the root motion is applied directly. Both
 * modes share destinationPosition, the agent's stopped flag and the destination marker.
 */
#include "game/world/avatar/player_move.h"

#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "game/input/kestrum_input_manager.h"
#include "game/world/avatar/player.h"

namespace game {
namespace {

constexpr float kDeadZone = 0.1f;

}  // namespace

void PlayerMove::Describe(engine::Type<PlayerMove>& type) {
  type.Field("anim", &PlayerMove::anim)
      .Field("turnSmoothing", &PlayerMove::turnSmoothing)
      .Field("speedDampTime", &PlayerMove::speedDampTime)
      .Field("slowingSpeed", &PlayerMove::slowingSpeed)
      .Field("turnSpeedThreshold", &PlayerMove::turnSpeedThreshold)
      .Field("DestSpriteFlagTemplate", &PlayerMove::DestSpriteFlagTemplate)
      .Method("OnClickMove", &PlayerMove::OnClickMove)
      .Method("Moving", &PlayerMove::Moving)
      .Method("Stop", &PlayerMove::Stop)
      .Method("SetStopAnim", &PlayerMove::SetStopAnim);
}

bool PlayerMove::InMouseMode() {
  const KestrumInputManager* input = KestrumInputManager::GetInstance();
  return input && input->IsMouseControlMode();
}

void PlayerMove::OnStart() {
  player = Get<Player>();
  if (!anim) anim = Get<engine::Animator>();
  if (anim) anim->apply_root_motion = true;
  agent = Get<engine::NavAgent>();
  // OnFrame and Moving set the heading themselves, so the agent must not turn the avatar as well.
  if (agent) agent->update_rotation = false;
  // OnFrame puts the avatar exactly on this point once little distance remains, so it has to start
  // where the avatar stands and not at the origin.
  destinationPosition = object().Position();
  if (DestSpriteFlagTemplate) {
    DestSpriteFlag = engine::Instantiate(DestSpriteFlagTemplate.Get(), engine::Vec3(0), engine::kNoRotation);
    if (const auto* marker = DestSpriteFlag ? DestSpriteFlag->Get<engine::Animator>() : nullptr) {
      first_animationName = marker->StateName();
    }
    HideDestFlag();
  }
}

void PlayerMove::OnClickMove(engine::Vec3 destPos) {
  const Player* listener = LevelPlayer();
  if ((listener && !listener->CanMove) || !InMouseMode()) return;
  // A click off the walkable floor is moved to the nearest floor point within reach; when there is
  // none, the clicked point is used as it is.
  if (const std::optional<engine::Vec3> on_mesh = engine::NavMesh::NearestPoint(destPos, navMeshSampleDistance)) {
    destPos = *on_mesh;
  }
  destinationPosition = destPos;
  if (agent) {
    agent->SetEnabled(true);
    agent->SetDestination(destPos);
    agent->stopped = false;
  }
  ShowDestFlag(true, destPos);
}

bool PlayerMove::Moving(engine::Vec2 controlaxis) {
  if (!player || !player->CanMove) return false;
  const float deflection = glm::length(controlaxis);
  if (deflection <= kDeadZone) {
    if (anim) anim->SetFloat(kSpeedId, 0);
    return false;
  }
  // The dead zone check above keeps a zero vector from being normalised here. The stick's y
  // becomes z on the ground.
  const engine::Vec3 direction = glm::normalize(engine::Vec3(controlaxis.x, 0, controlaxis.y));
  std::optional<engine::Vec3> target = agent ? agent->SamplePathPosition(0, 999) : std::nullopt;
  if (!target) target = object().LocalPosition() + direction * deflection / 150.0f;
  object().SetLocalEuler({0, GetPolarEular(direction), 0});
  if (anim) anim->SetFloat(kSpeedId, deflection);
  destinationPosition = *target;
  // Taking up the stick ends a walk begun by a click. Setting stopped makes this run once and not
  // on each stick frame, until a new click clears it.
  if (agent && !agent->stopped && agent->RemainingDistance() > 0) {
    agent->stopped = true;
    agent->SetDestination(*target);
    HideDestFlag();
  }
  return true;
}

void PlayerMove::Stop() {
  if (agent && agent->IsOnMesh()) {
    agent->stopped = true;
  } else {
    engine::LogError("nav mesh agent miss");
  }
}

void PlayerMove::SetStopAnim() {
  if (anim) anim->SetFloat(kSpeedId, 0);
}

void PlayerMove::HideDestFlag() { ShowDestFlag(false, destinationPosition); }

void PlayerMove::ShowDestFlag(bool show, engine::Vec3 position) {
  if (!DestSpriteFlag) return;
  DestSpriteFlag->SetActive(show);
  DestSpriteFlag->SetPosition(position);
  DestSpriteFlag->SetLocalEuler({90, 0, 0});
  if (auto* marker = show ? DestSpriteFlag->Get<engine::Animator>() : nullptr; marker && !first_animationName.empty()) {
    marker->Play(first_animationName, 0);
  }
}

// The arguments are x first, then z, so that +z is 0 degrees, +x is 90 and -x is -90. A vector
// without a ground direction gives 0.
float PlayerMove::GetPolarEular(engine::Vec3 p) {
  if (p.x == 0 && p.z == 0) return 0;
  return std::atan2(p.x, p.z) * 57.29578f;
}

void PlayerMove::OnFrame() {
  if (!InMouseMode() || !agent || !agent->IsOnMesh()) return;
  if (player) player->SetInvisible(agent->IsOnLink());
  float speed = glm::length(agent->DesiredVelocity());
  const float remaining = agent->RemainingDistance();
  const float stopping = agent->stopping_distance;
  const float dt = engine::DeltaTime();
  // Two zones end the walk. With a stopping distance of 1, the avatar creeps by slowingSpeed
  // between 1 and 0.5, and at 0.5 or less it is set on the destination. At 0.75 the animator gets
  // 0.175 * 0.75, about 0.13.
  if (remaining <= stopping * stopDistanceProportion) {
    agent->stopped = true;
    object().SetPosition(destinationPosition);
    speed = 0;
    HideDestFlag();
  } else if (remaining <= stopping) {
    agent->stopped = true;
    const engine::Vec3 here = object().Position();
    const engine::Vec3 towards = destinationPosition - here;
    const float step = slowingSpeed * dt;
    // Landing on the destination when it is within one step prevents overshooting, and also avoids
    // normalising a zero vector.
    object().SetPosition(glm::length(towards) <= step ? destinationPosition : here + glm::normalize(towards) * step);
    speed = stopping > 0 ? slowingSpeed * (remaining / stopping) : 0;
    HideDestFlag();
    agent->update_rotation = false;
  } else if (speed > turnSpeedThreshold) {
    const engine::Vec3 velocity = agent->DesiredVelocity();
    const engine::Quat facing = engine::FromEuler({0, GetPolarEular(velocity), 0});
    // The share of the turn grows with the frame time: 15 * 0.02 s turns 0.3 of the way. The cap
    // at 1 keeps a long frame from turning past the heading.
    object().SetRotation(engine::Slerp(object().Rotation(), facing, std::min(1.0f, turnSmoothing * dt)));
  }
  if (anim) anim->SetFloatDamped(kSpeedId, speed, speedDampTime, dt);
}

void PlayerMove::OnRootMotion(engine::Animator& animator) {
  const float dt = engine::DeltaTime();
  if (InMouseMode()) {
    // A displacement of 0.03 in 0.02 s is a velocity of 1.5. A frame of no duration is skipped, as
    // it would divide by zero.
    if (agent && dt > 0) agent->SetVelocity(animator.DeltaPosition() / dt);
    return;
  }
  // Steered by a stick, the walk itself carries the avatar.
  animator.ApplyRootMotion();
}

}  // namespace game
