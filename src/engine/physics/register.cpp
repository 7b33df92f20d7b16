/*
 * Registers the physics components and hooks both physics systems into the world's physics phase.
 */
#include "engine/physics/register.h"

#include "engine/physics/character_mover.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/world.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<BoxCollider, SphereCollider, CapsuleCollider, BoxCollider2D, CharacterMover, Body, Body2D>();
}

void InstallPhysics(World& world) {
  world.Every(Phase::Physics, [] {
    // Goes first, so that triggers are judged after the bodies' step.
    RunWide<Simulation>().Step(kPhysicsStep);
    RunWide<TriggerTracker>().Step();
  });
}

}  // namespace engine
