/*
 * Moves a character in one of two ways, chosen by the input manager's mouse control mode. In mouse
 * mode OnFrame follows the navigation agent toward the clicked destination; otherwise OnStep turns
 * the Move action into a camera-relative direction. Both pass their result through Hand to
 * ThirdPersonCharacterEx::Move, which turns the body, checks the ground and feeds the animator.
 * The animator's root motion then comes back through OnRootMotion and sets the body's velocity.
 */
#include "game/world/kit/third_person_walker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/framework/game_mgr.h"
#include "game/input/kestrum_input_manager.h"
#include "game/input/player_actions.h"
#include "game/world/avatar/player.h"

namespace game {

namespace {

// Accepts a null animator, so callers need no test. The value eases toward its target over several
// calls instead of jumping there.
void SetFloat(engine::Animator* animator, const char* name, float value, float damp) {
  if (animator) animator->SetFloatDamped(name, value, damp, engine::DeltaTime());
}

}  // namespace

void ThirdPersonCharacterEx::Describe(engine::Type<ThirdPersonCharacterEx>& type) {
  type.Field("m_MovingTurnSpeed", &ThirdPersonCharacterEx::m_MovingTurnSpeed)
      .Field("m_StationaryTurnSpeed", &ThirdPersonCharacterEx::m_StationaryTurnSpeed)
      .Field("m_JumpPower", &ThirdPersonCharacterEx::m_JumpPower)
      .Field("m_GravityMultiplier", &ThirdPersonCharacterEx::m_GravityMultiplier)
      .Field("m_MoveSpeedMultiplier", &ThirdPersonCharacterEx::m_MoveSpeedMultiplier)
      .Field("m_AnimSpeedMultiplier", &ThirdPersonCharacterEx::m_AnimSpeedMultiplier)
      .Field("m_GroundCheckDistance", &ThirdPersonCharacterEx::m_GroundCheckDistance)
      .Field("m_IsGrounded", &ThirdPersonCharacterEx::m_IsGrounded)
      .Field("m_ForwardAmount", &ThirdPersonCharacterEx::m_ForwardAmount)
      .Method("Stop", &ThirdPersonCharacterEx::Stop);
}

void ThirdPersonCharacterEx::OnStart() {
  m_Animator = Get<engine::Animator>();
  m_Rigidbody = Get<engine::Body>();
  m_Capsule = Get<engine::CapsuleCollider>();
  if (m_Capsule) {
    // Remembered so that Move can restore the standing capsule.
    m_CapsuleHeight = m_Capsule->height;
    m_CapsuleCenter = m_Capsule->center;
  }
  // Move turns the object itself, so physics must not tip or spin it.
  if (m_Rigidbody) m_Rigidbody->freeze_rotation = true;
  // The working distance is shortened while rising; this copy is what falling restores.
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void ThirdPersonCharacterEx::CheckGroundStatus() {
  // The ray starts 0.1 above the object's position, so a check distance of 0.3 reaches 0.2 below
  // it. Starting at the position itself could miss ground at that same height.
  const engine::Ray down{object().Position() + engine::Vec3(0, 0.1f, 0), {0, -1, 0}};
  const std::optional<engine::RayHit> hit = engine::Physics::Raycast(down, m_GroundCheckDistance);
  m_IsGrounded = hit.has_value();
  // In the air the normal is straight up, so the projection in Move just removes the vertical
  // part.
  m_GroundNormal = hit ? hit->normal : engine::kUp;
  if (m_Animator) m_Animator->apply_root_motion = m_IsGrounded;
}

// The order matters: the move is limited, brought into the character's own space and flattened
// against the ground found by CheckGroundStatus before turn and forward amounts are read from it.
void ThirdPersonCharacterEx::Move(engine::Vec3 move, bool /*crouch*/, bool /*jump*/) {
  // Shorter moves keep their length, which allows a slow walk, and a zero vector is never
  // normalized.
  if (glm::length(move) > 1) move = glm::normalize(move);
  move = glm::inverse(object().Rotation()) * move;
  CheckGroundStatus();
  // With a normal of (0, 1, 0), (0.6, 0.5, 0.8) becomes (0.6, 0, 0.8).
  move -= m_GroundNormal * glm::dot(move, m_GroundNormal);
  // The angle is in radians: straight right, (1, 0, 0), gives about 1.57. A zero move gives 0, so
  // a standing character does not turn.
  m_TurnAmount = std::atan2(move.x, move.z);
  m_ForwardAmount = move.z;

  // Blends the two speeds by the forward amount: with 180 and 360, a forward amount of 0.5 gives
  // 270.
  const float turnSpeed = m_StationaryTurnSpeed + (m_MovingTurnSpeed - m_StationaryTurnSpeed) * m_ForwardAmount;
  object().Rotate({0, m_TurnAmount * turnSpeed * engine::DeltaTime(), 0});

  if (!m_IsGrounded && m_Rigidbody) {
    // Normal gravity is subtracted because the body already receives it; a multiplier of 2 adds
    // one more gravity and a multiplier of 1 adds nothing.
    m_Rigidbody->AddForce(engine::kGravity * m_GravityMultiplier - engine::kGravity);
    // While rising, the short ray keeps the ground just left from counting as a landing. The new
    // distance applies from the next Move, since this one has already checked.
    m_GroundCheckDistance = m_Rigidbody->Velocity().y < 0 ? m_OrigGroundCheckDistance : 0.01f;
  }
  if (m_Rigidbody && m_Capsule) {
    m_Capsule->height = m_CapsuleHeight;
    m_Capsule->center = m_CapsuleCenter;
    m_Crouching = false;
  }
  engine::Animator* animator = m_Animator.Get();
  SetFloat(animator, "Forward", m_ForwardAmount, 0.1f);
  SetFloat(animator, "Turn", m_TurnAmount, 0.1f);
  if (animator) {
    animator->SetBool("Crouch", m_Crouching);
    animator->SetBool("OnGround", true);
    // The multiplier applies to walking on the ground; standing or airborne animation plays at
    // normal speed.
    animator->speed = m_IsGrounded && glm::length(move) > 0 ? m_AnimSpeedMultiplier : 1;
  }
}

void ThirdPersonCharacterEx::OnRootMotion(engine::Animator& animator) {
  const float delta = engine::DeltaTime();
  // A zero frame time would divide by zero below.
  if (!m_IsGrounded || delta <= 0 || !m_Rigidbody) return;
  // Turns the animation's displacement into a velocity: 0.05 units in 0.02 s gives 2.5 units per
  // second.
  engine::Vec3 velocity = animator.DeltaPosition() * m_MoveSpeedMultiplier / delta;
  // Keeping the body's own vertical speed leaves gravity in force.
  velocity.y = m_Rigidbody->Velocity().y;
  m_Rigidbody->SetVelocity(velocity);
}

void ThirdPersonCharacterEx::Stop() {
  // These writes are damped, so a single call need not bring the values all the way to zero.
  SetFloat(m_Animator.Get(), "Forward", 0, 0.1f);
  SetFloat(m_Animator.Get(), "Turn", 0, 0.1f);
  if (m_Rigidbody) m_Rigidbody->object().SetLocalEuler({0, 90, 0});
}

void ThirdPersonCharacterEx::HandleGroundedMovement(bool crouch, bool jump) {
  // A jump needs the animator to be in its "Grounded" state and is refused while crouching.
  if (!jump || crouch || !m_Animator || m_Animator->StateName() != "Grounded" || !m_Rigidbody) return;
  engine::Vec3 velocity = m_Rigidbody->Velocity();
  velocity.y = m_JumpPower;
  m_Rigidbody->SetVelocity(velocity);
  // Ground state and root motion are cleared at once, so OnRootMotion does not overwrite the
  // launch velocity before the next ground check.
  m_IsGrounded = false;
  m_Animator->apply_root_motion = false;
  m_GroundCheckDistance = 0.1f;
}

void ThirdPersonUseController::Describe(engine::Type<ThirdPersonUseController>& type) {
  type.Field("turnSmoothing", &ThirdPersonUseController::turnSmoothing)
      .Field("slowingSpeed", &ThirdPersonUseController::slowingSpeed)
      .Field("turnSpeedThreshold", &ThirdPersonUseController::turnSpeedThreshold)
      .Field("DestFlagTemplate", &ThirdPersonUseController::DestFlagTemplate)
      .Field("DestSpriteFlagTemplate", &ThirdPersonUseController::DestSpriteFlagTemplate)
      .Method("OnClickMove", &ThirdPersonUseController::OnClickMove)
      .Method("Stop", &ThirdPersonUseController::Stop);
}

void ThirdPersonUseController::OnStart() {
  agent = Get<engine::NavAgent>();
  // OnFrame turns the object smoothly itself, and the agent's own turning would compete with it.
  if (agent) agent->update_rotation = false;
  // Before the first click OnFrame may already count as arrived and snap to this point, so it must
  // begin at the object's own position.
  destinationPosition = object().Position();
  if (engine::Camera* camera = engine::Camera::Main()) {
    m_Cam = &camera->object();
  } else {
    engine::LogWarning(
        "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
        "camera-relative controls. {}",
        object().name);
  }
  m_Character = Get<ThirdPersonCharacterEx>();
  if (DestSpriteFlagTemplate) {
    DestSpriteFlag = engine::Instantiate(DestSpriteFlagTemplate.Get(), engine::Vec3(0), engine::kNoRotation);
    const engine::Animator* animator = DestSpriteFlag ? DestSpriteFlag->Get<engine::Animator>() : nullptr;
    // The starting state is remembered so that ShowMarker can replay it for each new destination.
    if (animator) first_animationName = animator->StateName();
  }
  ShowMarker(false, engine::Vec3(0));
}

void ThirdPersonUseController::ShowMarker(bool shown, engine::Vec3 position) {
  if (!DestSpriteFlag) return;
  DestSpriteFlag->SetPosition(position);
  DestSpriteFlag->SetLocalEuler({90, 0, 0});
  DestSpriteFlag->SetActive(shown);
  if (!shown || first_animationName.empty()) return;
  // Restarts the animation even if the marker was already showing from an earlier click.
  if (auto* animator = DestSpriteFlag->Get<engine::Animator>()) animator->Play(first_animationName);
}

bool ThirdPersonUseController::AvatarCanMove() const {
  const GameMgr* level = GameMgr::GetInstance();
  const engine::SceneObject* avatar = level ? level->Player.Get() : nullptr;
  const game::Player* player = avatar ? avatar->Get<game::Player>() : nullptr;
  // With no level or no player there is nothing to forbid movement, so the answer is true.
  return !player || player->CanMove;
}

engine::Vec3 ThirdPersonUseController::Snap(engine::Vec3 point) const {
  // If no mesh lies within 4 units, the point is used as it is.
  return engine::NavMesh::NearestPoint(point, navMeshSampleDistance).value_or(point);
}

void ThirdPersonUseController::OnClickMove(engine::Vec3 destPos) {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  if (!AvatarCanMove() || !input || !input->IsMouseControlMode()) return;
  destinationPosition = Snap(destPos);
  if (agent) {
    agent->SetDestination(destinationPosition);
    // Arrival and Stop both leave the agent halted, so a new destination has to release it.
    agent->stopped = false;
  }
  ShowMarker(true, destinationPosition);
}

void ThirdPersonUseController::OnGroundClick(const engine::PointerEvent& data) {
  engine::LogInfo("OnGroundClick");
  const engine::Vec3 hit = data.hit_point;
  const std::optional<engine::Vec3> snapped = engine::NavMesh::NearestPoint(hit, navMeshSampleDistance);
  // Read before the new destination is set, so the log shows what was left of the previous path.
  const float remaining = agent ? agent->RemainingDistance() : 0;
  engine::LogInfo("{}{}", snapped ? "1:" : "2:", remaining);
  destinationPosition = snapped.value_or(hit);
  if (agent) {
    agent->SetDestination(destinationPosition);
    agent->stopped = false;
  }
}

void ThirdPersonUseController::Stop() {
  if (agent) agent->stopped = true;
}

void ThirdPersonUseController::Hand(engine::Vec3 move) {
  // The last move stays readable in m_Move even when there is no character to receive it.
  m_Move = move;
  if (m_Character) m_Character->Move(move, false, false);
}

void ThirdPersonUseController::OnFrame() {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  if (!input || !input->IsMouseControlMode() || !agent) return;
  if (const GameMgr* level = GameMgr::GetInstance()) {
    // Set every frame, so the player is hidden while the agent crosses a link and shown again once
    // it leaves.
    if (auto* player = level->Player ? level->Player->Get<game::Player>() : nullptr)
      player->SetInvisible(agent->IsOnLink());
  }
  const float speed = glm::length(agent->DesiredVelocity());
  const float remaining = agent->RemainingDistance();
  const float stopping = agent->stopping_distance;
  engine::Vec3 move{0};
  // The nearest range is tested first because it also satisfies the next one. With a stopping
  // distance of 1, the character snaps to the target at 0.1 or less, glides up to 1 and follows
  // the agent beyond that.
  if (remaining <= stopping * stopDistanceProportion) {
    agent->stopped = true;
    object().SetPosition(destinationPosition);
    ShowMarker(false, destinationPosition);
    Hand(engine::Vec3(0));
    move = agent->DesiredVelocity();
  } else if (remaining <= stopping) {
    engine::LogInfo("Slowing");
    agent->stopped = true;
    const engine::Vec3 to = destinationPosition - object().Position();
    const float step = slowingSpeed * engine::DeltaTime();
    // The final step lands exactly on the target instead of passing it, which also avoids
    // normalizing a zero vector.
    object().SetPosition(glm::length(to) <= step ? destinationPosition
                                                 : object().Position() + glm::normalize(to) * step);
    ShowMarker(false, destinationPosition);
    move = agent->DesiredVelocity();
  } else if (speed > turnSpeedThreshold) {
    engine::LogInfo("Moving");
    const engine::Quat target = engine::LookRotation(glm::normalize(agent->DesiredVelocity()));
    // At 15, a frame of 0.02 s turns 0.3 of the way; a slow frame of 0.1 s would give 1.5 and is
    // held at 1.
    object().SetRotation(
        glm::slerp(object().Rotation(), target, std::clamp(turnSmoothing * engine::DeltaTime(), 0.f, 1.f)));
    move = agent->DesiredVelocity();
  }
  // Runs even with a zero move, so the ground check and animator keep updating while the character
  // stands.
  Hand(move);
}

void ThirdPersonUseController::OnStep() {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  // The opposite mode test to OnFrame's, so one source of movement is active at a time.
  if (!AvatarCanMove() || !input || input->IsMouseControlMode()) return;
  // When the input steers something else, a zero move lets the character settle instead of keeping
  // its last walk values.
  if (!input->IsMoveTargetPlayer()) return Hand(engine::Vec3(0));
  const engine::Vec2 axis = input->playerActions() ? input->playerActions()->Move.Direction() : engine::Vec2(0);
  engine::Vec3 move;
  if (m_Cam) {
    engine::Vec3 up = m_Cam->Up();
    // Seen from above, the camera's up vector points up the screen. Pitched 60 degrees down toward
    // +Z it is (0, 0.5, 0.87), which flattens to (0, 0, 1). A level camera leaves nothing after
    // flattening, hence the zero fallback.
    up.y = 0;
    m_CamForward = glm::length(up) > 0 ? glm::normalize(up) : engine::Vec3(0);
    move = axis.y * m_CamForward + axis.x * m_Cam->Right();
  } else {
    move = axis.y * engine::kForward + axis.x * engine::kRight;
  }
  Hand(move);
  m_Jump = false;
}

}  // namespace game
