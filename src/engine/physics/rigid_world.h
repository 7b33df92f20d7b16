#pragma once

#include <memory>

#include "engine/physics/shape.h"

namespace engine {

/// What a simulation needs to know of a freely moving body, and where it leaves its results.
struct Motion {
  float mass = 1;
  bool freeze_rotation = false;
  Vec3 velocity{0};
  /// Besides contacts; gravity is part of it.
  Vec3 acceleration{0};
};

/// The simulation of solid 3D shapes. It mirrors whatever it is shown before each step, and forgets the rest.
class RigidWorld {
 public:
  /// Where a body has got to.
  struct Result {
    Vec3 center;
    Quat rotation;
    Vec3 velocity;
  };

  RigidWorld();
  ~RigidWorld();

  /// Without `motion` the shape is an obstacle.
  void Show(int id, const Shape& shape, const Motion* motion);
  void Step(float seconds);
  Result ResultOf(int id) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
