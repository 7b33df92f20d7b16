/*
 * Installs rendering without a visible window, on a single set of drivers obtained through
 * engine::RunWide.
 */
#include "drivers/headless/headless_window.h"

#include <utility>

#include "drivers/opengl/gl_graphics.h"
#include "drivers/pango/pango_typesetter.h"
#include "engine/render/register.h"
#include "engine/scene/run_wide.h"

namespace drivers {
namespace {

struct HeadlessDrivers {
  HeadlessWindow window;
  GlGraphics graphics{GlGraphics::Output::OffScreen};
  PangoTypesetter typesetter;
  bool installed = false;
};

}  // namespace

void InstallHeadlessRendering(engine::World& world, glm::ivec2 size) {
  auto& [window, graphics, typesetter, installed] = engine::RunWide<HeadlessDrivers>();
  window.Resize(size);
  // The exchange sets the flag on the first call, so a later call gets no further than the resize.
  if (!std::exchange(installed, true)) engine::InstallRendering(world, window, graphics, typesetter);
}

}  // namespace drivers
