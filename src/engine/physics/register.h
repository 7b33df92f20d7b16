#pragma once

namespace engine {

class TypeRegistry;
class World;

void RegisterPhysicsTypes(TypeRegistry& types);
/// Adds the simulation and the trigger notices to every physics step.
void InstallPhysics(World& world);

}  // namespace engine
