/*
 * Registers the navigation components and has every agent in the roster advance by the frame's
 * time in the Tweens phase.
 */
#include "engine/navigation/register.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<NavMesh, NavAgent>(); }

void InstallNavigation(World& world) {
  world.Every(Phase::Tweens, [] {
    for (NavAgent* agent : Roster<NavAgent>::Members()) agent->Advance(DeltaTime());
  });
}

}  // namespace engine
