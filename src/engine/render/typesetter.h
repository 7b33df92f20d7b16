#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/pixels.h"
#include "engine/render/text_layout.h"

namespace engine {

/// A stretch of valid UTF-8 in one look.
struct TextSpan {
  std::string text;
  float size = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
};

/// A glyph in white.
struct GlyphPicture {
  Pixels pixels;
  /// From the glyph's place on the baseline to the picture's bottom left corner.
  glm::ivec2 offset{0};
};

/// What text needs from a driver.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  /// Breaks the text into lines that all start at x = 0. Of the style it heeds the font, size and line spacing.
  virtual TextLayout Shape(std::span<const TextSpan> spans, const TextStyle& style,
                           std::optional<float> wrap_width) = 0;
  /// `shift` moves the glyph right by a part of a pixel.
  virtual GlyphPicture Rasterize(int face, std::uint32_t shape, float pixel_size, float shift) = 0;
};

}  // namespace engine
