#pragma once

namespace engine {

class Graphics;
class TypeRegistry;
class Typesetter;
class Window;
class World;

void RegisterRenderTypes(TypeRegistry& types);

/// Gives the world its screen, and draws every frame that somebody can see.
void InstallRendering(World& world, Window& window, Graphics& graphics, Typesetter& typesetter);

}  // namespace engine
