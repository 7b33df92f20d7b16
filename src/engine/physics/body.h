#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets gravity, forces and contacts move its object. Its shape is the object's first collider that is not a trigger;
/// without one it passes through everything.
class Body : public Component {
 public:
  static void Describe(Type<Body>& type);
  void OnEnable() override;
  void OnDisable() override;

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  /// Acts during the next physics step.
  void AddForce(Vec3 force);
  /// Puts the object there; the next step pushes it out of whatever it has entered.
  void MovePosition(Vec3 position);

  /// Whether the simulation is moving it.
  bool IsMoving() const { return !kinematic; }
  virtual bool IsPlanar() const { return false; }

  /// Moved only through its transform.
  bool kinematic = false;
  bool use_gravity = true;
  bool freeze_rotation = false;
  float mass = 1;

 private:
  friend class Simulation;

  Vec3 velocity_{0};
  Vec3 force_{0};
};

/// A body in the plane of x and y, shaped by a BoxCollider2D.
class Body2D final : public Body {
 public:
  bool IsPlanar() const override { return true; }
};

}  // namespace engine
