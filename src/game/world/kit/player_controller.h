/*
 * Declares the component that steers a character by pointer and Move action, with its tuning
 * values and input names public and its cached scene references private. OnStart fills those
 * references, OnStep uses them through Aim and Move, and the input getters read the devices on
 * demand without storing a result.
 */
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace game {

class Subject;

/// Turns the character toward the pointer and walks it by the Move action, relative to the camera's yaw.
class PlayerController final : public engine::Component {
 public:
  // Stiff turns at a steady rate; Loose eases out as the angle closes.
  enum ControlFeel { Stiff, Loose };

  static void Describe(engine::Type<PlayerController>& type);
  void OnStart() override;
  void OnStep() override;

  // World-axis input scaled by MoveSpeed, before the camera's yaw is applied.
  engine::Vec3 GetMovementAxis() const;
  /// A recorded actor lets the replay place it.
  bool IsReplayingActor() const;
  bool LockActor() const { return false; }
  engine::Vec2 GetAimAxis() const;
  float GetInputFire1() const;
  float GetInputFire2() const;
  bool GetInputInteract() const;
  bool GetInputDropWeapon() const;
  bool GetInputReload() const;
  float InputChangeWeapon() const;
  void ResetAnimatorParameters();

  ControlFeel AimControlFeel = Loose;
  ControlFeel MoveControlFeel = Loose;
  // AimTension above multiplies the turn rate in Stiff mode and has no effect in Loose.
  float AimTension = 20;
  float MoveTension = 8;
  std::string ChangeWeapon = "Mouse ScrollWheel";
  std::string Horizontal = "Horizontal";
  std::string Vertical = "Vertical";
  std::string Fire1 = "Fire1";
  std::string Fire2 = "Fire2";
  std::string Reload = "Reload";
  std::string Interact = "Interact";
  std::string DropWeapon = "DropWeapon";
  // Layers the pointer ray can hit; a ray that hits none of them leaves the facing unchanged.
  engine::LayerMask Mask;
  bool LogDebug = false;
  float WalkAnimSpeed = 1;
  float RunAnimSpeed = 2;
  bool UseInputDevices = false;
  bool InputPermission = true;

 private:
  void Aim();
  void Move();

  engine::Ref<Subject> subject_;
  engine::Ref<engine::Body> rigidbody_;
  engine::Ref<engine::Camera> camera_;
  // Its rotation turns the input into camera-relative movement; may be null.
  engine::Ref<engine::SceneObject> arbiter_;
  std::string horizontal_;
  std::string vertical_;
};

}  // namespace game
