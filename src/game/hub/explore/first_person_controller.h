#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class CharacterMover;
}  // namespace engine

namespace game {

/// Walking, jumping and mouse look for the exploration, with an interact mode in which the view stands still and the
/// cursor is free. The view's pitch turns its camera, the yaw the whole body, which stands upright whatever turns it:
/// the view never rolls, and its pitch stays within `MaxPitch` of level.
class FirstPersonController final : public engine::Component {
 public:
  static void Describe(engine::Type<FirstPersonController>& type);

  /// Runs once, at the end of the controller's start.
  void RegisteStartCallBack(engine::Callback<> callback);
  void SwitchToInteractMode(bool interacting);
  void ChangeInteract(bool interacting) { SwitchToInteractMode(interacting); }
  bool IsInteracting() const { return m_bInteract; }
  /// Frees (true) or locks (false) the cursor, and sets the interact mode to match.
  void ChangeCursor(bool bInteracting);
  bool IsCursorLocked() const { return m_bCursorLocked; }
  float Pitch() const { return pitch_; }
  /// How far the view leans to a side, and how far it looks up (positive) or down, in degrees of the world.
  float ViewRoll() const;
  float ViewPitch() const;

  void OnStart() override;
  void OnFrame() override;

  float WalkSpeed = 3;
  float JumpSpeed = 4;
  float MouseSensitivity = 0.15f;
  float MaxPitch = 80;
  engine::Ref<engine::Camera> ViewCamera;
  bool CantRotating = false;

 private:
  void Look();
  /// Stands the body upright about its own heading and gives the camera the view's pitch alone.
  void Level();
  void Walk();

  engine::Ref<engine::CharacterMover> mover_;
  engine::CallbackList<> start_callbacks_;
  bool started_ = false;
  bool m_bInteract = false;
  bool m_bCursorLocked = true;
  float pitch_ = 0;
  float fall_speed_ = 0;
};

}  // namespace game
