#pragma once

#include <memory>

namespace engine {

class Graphics;
class TypeRegistry;
class Typesetter;
class Window;
class World;

void RegisterRenderTypes(TypeRegistry& types);

/// Gives the world its screen, and draws every frame that somebody can see.
void InstallRendering(World& world, std::unique_ptr<Window> window, std::unique_ptr<Graphics> graphics,
                      std::unique_ptr<Typesetter> typesetter);

}  // namespace engine
