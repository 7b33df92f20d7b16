/*
 * Moves a walking body by keys and turns its view by mouse. The view is split in two: the heading
 * lives in the body's own rotation, the pitch in `pitch_`, which is written to the camera. Each
 * frame takes in the mouse, then levels the body and clamps the pitch, then walks along the
 * levelled heading, so the order of the three steps matters. The interact flag and `CantRotating`
 * hold back the mouse step alone.
 */
#include "game/hub/explore/first_person_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/run_wide.h"

namespace game {

void FirstPersonController::Describe(engine::Type<FirstPersonController>& type) {
  type.Field("WalkSpeed", &FirstPersonController::WalkSpeed)
      .Field("JumpSpeed", &FirstPersonController::JumpSpeed)
      .Field("MouseSensitivity", &FirstPersonController::MouseSensitivity)
      .Field("MaxPitch", &FirstPersonController::MaxPitch)
      .Field("ViewCamera", &FirstPersonController::ViewCamera)
      .Field("CantRotating", &FirstPersonController::CantRotating)
      .Method("SwitchToInteractMode", &FirstPersonController::SwitchToInteractMode)
      .Method("ChangeCursor", &FirstPersonController::ChangeCursor)
      .Method("IsInteracting", &FirstPersonController::IsInteracting)
      .Method("IsCursorLocked", &FirstPersonController::IsCursorLocked)
      .Method("ViewRoll", &FirstPersonController::ViewRoll)
      .Method("ViewPitch", &FirstPersonController::ViewPitch);
}

void FirstPersonController::RegisteStartCallBack(engine::Callback<> callback) {
  start_callbacks_.Add(std::move(callback));
}

// Sets the flags alone and leaves the screen's cursor as it is, unlike `ChangeCursor`.
void FirstPersonController::SwitchToInteractMode(bool interacting) {
  m_bInteract = interacting;
  m_bCursorLocked = !interacting;
}

void FirstPersonController::ChangeCursor(bool bInteracting) {
  engine::Screen::SetCursorLocked(!bInteracting);
  engine::Screen::SetCursorVisible(bInteracting);
  m_bCursorLocked = !bInteracting;
  m_bInteract = bInteracting;
  engine::LogWarning("ChangeCursor  {0}", bInteracting ? "True" : "False");
}

void FirstPersonController::OnStart() {
  mover_ = Get<engine::CharacterMover>();
  if (!ViewCamera) {
    for (engine::SceneObject* below : object().Subtree(engine::Inactive::Include)) {
      if (auto* camera = below->Get<engine::Camera>()) {
        ViewCamera = camera;
        break;
      }
    }
  }
  engine::Screen::SetCursorLocked(true);
  engine::Screen::SetCursorVisible(false);
  started_ = true;
  // Run last, so that a callback finds the mover and camera set, and a cursor it frees is not
  // locked again above.
  start_callbacks_();
  start_callbacks_.Clear();
}

void FirstPersonController::OnFrame() {
  if (!CantRotating && !m_bInteract) Look();
  // Runs even while the look is held, since other code, such as the wake-up, can tilt the body
  // meanwhile.
  Level();
  Walk();
}

namespace {

/// The heading of a body, from where it faces across the ground; straight ahead for one that faces up or down.
float Heading(const engine::SceneObject& body) {
  const engine::Vec3 forward = body.Forward();
  // Near vertical, the ground part is too short to give a direction. Otherwise a body facing +z
  // has heading 0 and one facing +x has 90.
  if (std::hypot(forward.x, forward.z) < 1e-4f) return 0;
  return glm::degrees(std::atan2(forward.x, forward.z));
}

const engine::SceneObject& ViewOf(const engine::SceneObject& body, const engine::Camera* camera) {
  return camera ? camera->object() : body;
}

}  // namespace

float FirstPersonController::ViewRoll() const {
  const engine::Vec3 right = ViewOf(object(), ViewCamera.Get()).Right();
  // Rounding can push the component just past 1, where `asin` gives NaN. A right vector with y =
  // 0.5 leans 30 degrees.
  return glm::degrees(std::asin(std::clamp(right.y, -1.0f, 1.0f)));
}

float FirstPersonController::ViewPitch() const {
  const engine::Vec3 forward = ViewOf(object(), ViewCamera.Get()).Forward();
  return glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
}

void FirstPersonController::Look() {
  const engine::Vec2 turn = engine::Input::MouseDelta() * MouseSensitivity;
  if (turn.x != 0) object().SetEuler({0, Heading(object()) + turn.x, 0});
  pitch_ = pitch_ - turn.y;
}

void FirstPersonController::Level() {
  const engine::Vec3 euler = object().Euler();
  if (euler.x != 0 || euler.z != 0) object().SetEuler({0, Heading(object()), 0});
  pitch_ = std::clamp(pitch_, -MaxPitch, MaxPitch);
  // A camera on the body itself is left alone: this write would set the body's heading to 0.
  if (ViewCamera && &ViewCamera->object() != &object()) ViewCamera->object().SetLocalEuler({pitch_, 0, 0});
}

void FirstPersonController::Walk() {
  using engine::Input;
  using engine::Key;
  engine::Vec2 wish{0};
  if (Input::IsHeld(Key::W) || Input::IsHeld(Key::Up)) wish.y += 1;
  if (Input::IsHeld(Key::S) || Input::IsHeld(Key::Down)) wish.y -= 1;
  if (Input::IsHeld(Key::D) || Input::IsHeld(Key::Right)) wish.x += 1;
  if (Input::IsHeld(Key::A) || Input::IsHeld(Key::Left)) wish.x -= 1;
  // W and D give (1, 1), scaled to about (0.71, 0.71) so that diagonals are no faster; opposite
  // keys give zero, which must not be normalised.
  if (glm::length(wish) > 1) wish = glm::normalize(wish);
  engine::Vec3 forward = object().Forward();
  forward.y = 0;
  forward = glm::length(forward) > 0 ? glm::normalize(forward) : engine::Vec3(0, 0, 1);
  engine::Vec3 right = object().Right();
  right.y = 0;
  right = glm::length(right) > 0 ? glm::normalize(right) : engine::Vec3(1, 0, 0);
  const float dt = engine::DeltaTime();
  engine::Vec3 step = (forward * wish.y + right * wish.x) * WalkSpeed * dt;
  const bool grounded = mover_ && mover_->IsGrounded();
  if (grounded) {
    // The -1 keeps the body pressed to the ground and drops the speed built up in a fall.
    fall_speed_ = Input::WasPressed(Key::Space) ? JumpSpeed : -1;
  } else {
    fall_speed_ += engine::kGravity.y * dt;
  }
  step.y = fall_speed_ * dt;
  if (mover_) {
    mover_->Move(step);
  } else {
    // With no mover to stop a fall, the height is kept.
    object().SetPosition(object().Position() + engine::Vec3(step.x, 0, step.z));
  }
}

}  // namespace game
