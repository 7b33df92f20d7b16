#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/text_layout.h"

// What Component::OnOverlay draws with. Call these in both passes: only the second paints. Rectangles are in screen
// pixels from the bottom left corner.
namespace engine {

class Texture;

void OverlayFill(Rect rect, Color color);
void OverlayTexture(Rect rect, Texture* texture, Color tint = kWhite);
void OverlayLabel(Rect rect, std::string_view text, Color color = kWhite, const TextStyle& style = {});

}  // namespace engine
