/*
 * Rectangles are queued on the stage in overlay pass 1 alone, and the painter adds them after the
 * screen overlays, in the order of the calls.
 */
#include "engine/render/overlay.h"

#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool IsPaintingPass() { return World::Current().OverlayPass() == 1; }

}  // namespace

void OverlayFill(Rect rect, Color color) { OverlayTexture(rect, nullptr, color); }

void OverlayTexture(Rect rect, Texture* texture, Color tint) {
  if (IsPaintingPass()) RunWide<Stage>().overlay.push_back({rect, tint, texture});
}

}  // namespace engine
