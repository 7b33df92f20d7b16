#pragma once

namespace engine {

class TypeRegistry;
class World;

void RegisterNavigationTypes(TypeRegistry& types);
/// Moves the agents every frame. Install it after animation, whose root motion they follow.
void InstallNavigation(World& world);

}  // namespace engine
