#pragma once

#include "engine/core/math.h"

// What Component::OnOverlay draws with. Call these in both passes: only the second paints. Rectangles are in screen
// pixels from the bottom left corner.
namespace engine {

class Texture;

void OverlayFill(Rect rect, Color color);
void OverlayTexture(Rect rect, Texture* texture, Color tint = kWhite);

}  // namespace engine
