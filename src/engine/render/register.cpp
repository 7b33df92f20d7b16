/*
 * Connects rendering to the world: the stage receives the devices, then three phases clear the
 * overlay, paint and present. The stage keeps plain pointers, so the devices must outlive their
 * use by these callbacks.
 */
#include "engine/render/register.h"

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Texture, RenderTexture, Shader, Material, Mesh>();
  types.Add<Camera, ImageEffect, Light, SpriteRenderer, MeshRenderer, LineRenderer, WorldText>();
}

void InstallRendering(World& world, Window& window, Graphics& graphics, Typesetter& typesetter) {
  Stage& stage = RunWide<Stage>();
  stage.window = &window;
  stage.graphics = &graphics;
  stage.typesetter = &typesetter;
  // Clearing does not depend on painting, so items cannot pile up while the window is unwatched.
  world.Every(Phase::Draw, [&stage] { stage.overlay.clear(); });
  world.Every(Phase::Compose, [&window] {
    if (window.IsWatched()) RunWide<Painter>().PaintFrame();
  });
  // Reads the rate at each call, so a change needs no new registration.
  world.Every(Phase::Present, [&window] { window.Present(Screen::TargetFrameRate()); });
}

}  // namespace engine
