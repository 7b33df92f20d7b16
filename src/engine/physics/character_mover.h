#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A capsule that code walks through the scene: it slides along solid colliders and stands on them. The caller adds
/// gravity to each move.
class CharacterMover final : public CapsuleCollider {
 public:
  static void Describe(Type<CharacterMover>& type);

  void Move(Vec3 displacement);
  /// Whether the last move met something to stand on.
  bool IsGrounded() const { return grounded_; }

  /// The steepest ground that it stands on without sliding, in degrees.
  float slope_limit = 45;

 private:
  bool StepOutOfSolids();

  bool grounded_ = false;
};

}  // namespace engine
