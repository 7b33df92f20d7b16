#pragma once

namespace engine {

class TypeRegistry;
class World;

void RegisterUiTypes(TypeRegistry& types);

/// Adds pointer handling, layout and painting to every frame. Call it after InstallInput.
void InstallUi(World& world);

}  // namespace engine
