#pragma once

namespace engine {

class TypeRegistry;
class World;

void RegisterAnimationTypes(TypeRegistry& types);
/// Adds animators, clip players and tweens to every frame.
void InstallAnimation(World& world);

}  // namespace engine
