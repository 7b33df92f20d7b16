#pragma once

#include <string>
#include <vector>

#include "engine/render/glyph_atlas.h"
#include "engine/render/text_layout.h"
#include "engine/scene/run_wide.h"

namespace engine {

class Graphics;
class Typesetter;
class Window;

/// One rectangle that OnOverlay asked for, filled or with a texture.
struct OverlayItem {
  Rect rect;
  Color color;
  Ref<Texture> texture;
};

/// What this run draws with, and this frame's overlay. Private to this module.
struct Stage {
  /// Null until rendering is installed.
  Window* window = nullptr;
  Graphics* graphics = nullptr;
  Typesetter* typesetter = nullptr;
  GlyphAtlas atlas;
  std::vector<OverlayItem> overlay;
};

}  // namespace engine
