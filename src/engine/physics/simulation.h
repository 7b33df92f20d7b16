#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_world_2d.h"

namespace engine {

/// Moves the bodies of the scene. Its two worlds exist only while they have something to move.
class Simulation {
 public:
  void Step(float seconds);

 private:
  /// A moving body during one step.
  struct Mover {
    Body* body;
    /// Null for a body without a shape.
    Collider* collider;
    Motion motion;
    Vec3 position;
    Quat rotation;
  };

  static std::vector<Mover> FindMovers();
  template <class Space>
  static bool Fill(std::unique_ptr<Space>& space, bool planar, const std::vector<Mover>& movers);
  void TakeResult(Mover& mover, float seconds) const;
  static void AnnounceCollision(int serial, int other_serial);

  std::unique_ptr<RigidWorld> solid_;
  std::unique_ptr<RigidWorld2D> planar_;
};

}  // namespace engine
