#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/rigid_world.h"

namespace engine {

/// The twin of RigidWorld for boxes in the plane of x and y.
class RigidWorld2D {
 public:
  RigidWorld2D();
  ~RigidWorld2D();

  void Show(int id, const Shape& shape, const Motion* motion);
  /// Returns the pairs of ids that began to touch.
  std::vector<std::pair<int, int>> Step(float seconds);
  RigidWorld::Result ResultOf(int id) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
