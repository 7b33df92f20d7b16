/*
 * Each physics step turns the character toward the point under the mouse and then moves it by the
 * Move action. OnStart must run first, because it caches the subject, body, main camera and the
 * names of the animator parameters that the later methods rely on. OnStep passes control to Aim
 * and then Move, and both are skipped without a camera or while a replay drives the actor. Speeds
 * come from the Subject's ControlStats, so changes there act on the next step.
 */
#include "game/world/kit/player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/devtools/replay/replay_manager.h"
#include "game/devtools/replay/replay_play_controller.h"
#include "game/input/kestrum_input_manager.h"
#include "game/input/player_actions.h"
#include "game/world/kit/camera_controller.h"
#include "game/world/kit/subject.h"

namespace game {

// Horizontal, Vertical and InputPermission are not registered here, so they keep their C++
// defaults or what code assigns.
void PlayerController::Describe(engine::Type<PlayerController>& type) {
  type.Field("AimControlFeel", &PlayerController::AimControlFeel)
      .Field("MoveControlFeel", &PlayerController::MoveControlFeel)
      .Field("AimTension", &PlayerController::AimTension)
      .Field("MoveTension", &PlayerController::MoveTension)
      .Field("ChangeWeapon", &PlayerController::ChangeWeapon)
      .Field("Fire1", &PlayerController::Fire1)
      .Field("Fire2", &PlayerController::Fire2)
      .Field("Reload", &PlayerController::Reload)
      .Field("Interact", &PlayerController::Interact)
      .Field("DropWeapon", &PlayerController::DropWeapon)
      .Field("Mask", &PlayerController::Mask)
      .Field("LogDebug", &PlayerController::LogDebug)
      .Field("WalkAnimSpeed", &PlayerController::WalkAnimSpeed)
      .Field("RunAnimSpeed", &PlayerController::RunAnimSpeed)
      .Field("UseInputDevices", &PlayerController::UseInputDevices)
      .Method("IsReplayingActor", &PlayerController::IsReplayingActor)
      .Method("ResetAnimatorParameters", &PlayerController::ResetAnimatorParameters);
}

void PlayerController::OnStart() {
  InputPermission = true;
  subject_ = Get<Subject>();
  rigidbody_ = Get<engine::Body>();
  camera_ = engine::Camera::Main();
  if (LogDebug) {
    engine::LogInfo("Rigidbody: {}", rigidbody_ ? rigidbody_->object().name : "null");
    engine::LogInfo("Main Camera: {}", camera_ ? camera_->object().name : "null");
  }
  if (camera_) {
    // Without a CameraController arbiter_ stays null, and Move then takes the input along the
    // world axes.
    if (auto* follow = camera_->Get<CameraController>()) arbiter_ = follow->GetArbiter();
  } else {
    // The camera is looked up just this once, so without one OnStep keeps returning early.
    engine::LogError("Main Camera not found! You must tag your primary camera as Main Camera.");
  }
  if (LogDebug) engine::LogInfo("Subject: {}", subject_ ? subject_->object().name : "null");
  if (!subject_) return;
  // The names are copied, so renaming a parameter in ControlStats after this point has no effect
  // here.
  horizontal_ = subject_->ControlStats.AnimatorHorizontal;
  vertical_ = subject_->ControlStats.AnimatorVertical;
  if (!subject_->Stats.UseAnimator) return;
  const engine::Animator* animator = subject_->GetAnimator();
  if (animator && LogDebug)
    engine::LogInfo("PlayerController: Grabbed Animator from Subject: {}", animator->object().name);
  // This is only a warning: Move asks the subject for its animator again on each step, so one that
  // appears later is still used.
  if (!animator) {
    engine::LogWarning(
        "PlayerController: No Animator found! Check the reference to the Animator Host Obj and confirm that it has an "
        "Animator component.");
  }
}

bool PlayerController::IsReplayingActor() const {
  // The tag is tested first, so an untagged actor keeps its controls even while a replay is
  // running.
  if (object().tag != "ReplayObjectParent") return false;
  const ReplayManager* tool = ReplayManager::GetInstance();
  return tool && tool->playController && tool->playController->IsReplaying();
}

engine::Vec3 PlayerController::GetMovementAxis() const {
  if (!subject_) return engine::Vec3(0);
  const KestrumInputManager* input = KestrumInputManager::Instance();
  const engine::Vec2 axis =
      input && input->playerActions() ? input->playerActions()->Move.Direction() : engine::Vec2(0);
  const float speed = subject_->ControlStats.MoveSpeed;
  // Input y becomes world z. With MoveSpeed 5, an axis of (0, 1) gives (0, 0, 5).
  return {axis.x * speed, 0, axis.y * speed};
}

void PlayerController::OnStep() {
  if (!camera_ || IsReplayingActor()) return;
  // Aim goes first because Move expresses the step relative to the rotation that Aim has just set.
  Aim();
  Move();
}

void PlayerController::Aim() {
  const std::optional<engine::RayHit> hit =
      engine::Physics::Raycast(camera_->ScreenRay(engine::Input::MousePosition()), 1000, Mask);
  if (!hit || !subject_) return;
  engine::Vec3 look = hit->point - object().Position();
  // Dropping the height keeps the character upright when the ray hits something above or below it.
  look.y = 0;
  // With the pointer right over the character there is no direction to normalize, so the old
  // rotation stays.
  if (glm::length(look) < 1e-5f) return;
  const engine::Quat target = engine::LookRotation(glm::normalize(look));
  const engine::Quat current = object().Rotation();
  const float turn = subject_->ControlStats.TurnSpeed;
  // Loose covers a fixed share of the remaining angle, so the turn slows as it nears the target.
  float share = engine::kPhysicsStep * turn;
  if (AimControlFeel == Stiff) {
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * target));
    // Stiff turns at a steady rate instead. With TurnSpeed 5, AimTension 20 and a step of 0.02 s,
    // 90 degrees gives 0.02 / 0.9, a share of about 0.022 or 2 degrees. A zero angle takes 1 to
    // avoid dividing by zero.
    share = angle <= 0 ? 1 : std::min(1.f, engine::kPhysicsStep / (angle / turn / AimTension));
  }
  // The clamp stops a high TurnSpeed from carrying the slerp past its target.
  object().SetRotation(glm::slerp(current, target, std::clamp(share, 0.f, 1.f)));
}

void PlayerController::Move() {
  engine::Vec3 step = GetMovementAxis();
  if (arbiter_) step = arbiter_->Rotation() * step;
  // This is the distance for one step: a length of 5 moves the character 0.05 units. Without a
  // subject the step is zero and the goal is the current position.
  const engine::Vec3 goal = object().Position() + step * 0.01f;
  if (rigidbody_) {
    rigidbody_->MovePosition(goal);
  } else {
    object().SetPosition(goal);
  }
  if (!subject_ || !subject_->Stats.UseAnimator) return;
  engine::Animator* animator = subject_->GetAnimator();
  if (!animator) {
    engine::LogWarning(
        "No Animator Component was found so the PlayerController cannot animate the Subject. Have you assigned the "
        "Animator Host Obj?");
    return;
  }
  // The animator needs the movement as seen from the body: facing +X and walking +X at 5 gives (0,
  // 0, 5), a pure forward walk. The values carry MoveSpeed and are not limited to 1.
  const engine::Vec3 local = glm::inverse(object().Rotation()) * step;
  animator->SetFloat(horizontal_, local.x);
  animator->SetFloat(vertical_, local.z);
}

engine::Vec2 PlayerController::GetAimAxis() const { return engine::Input::MousePosition(); }
float PlayerController::GetInputFire1() const { return engine::Input::Axis(Fire1); }
float PlayerController::GetInputFire2() const { return engine::Input::Axis(Fire2); }
bool PlayerController::GetInputInteract() const { return engine::Input::IsButtonHeld(Interact); }
bool PlayerController::GetInputDropWeapon() const { return engine::Input::IsButtonHeld(DropWeapon); }
bool PlayerController::GetInputReload() const { return engine::Input::IsButtonHeld(Reload); }
float PlayerController::InputChangeWeapon() const { return engine::Input::Axis(ChangeWeapon); }

// Clears the two values Move writes, which would otherwise keep their last reading while OnStep is
// held back, as in a replay. It relies on the names OnStart stored.
void PlayerController::ResetAnimatorParameters() {
  engine::Animator* animator = subject_ ? subject_->GetAnimator() : nullptr;
  if (!animator) return;
  animator->SetFloat(horizontal_, 0);
  animator->SetFloat(vertical_, 0);
}

}  // namespace game
