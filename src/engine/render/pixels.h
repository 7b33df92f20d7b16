#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), the top row first. The colours are already
/// multiplied by alpha.
struct Pixels {
  static constexpr int kChannels = 4;

  Pixels() = default;
  /// Fully transparent.
  Pixels(int width, int height)
      : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * kChannels) {}

  int Stride() const { return width * kChannels; }
  std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::size_t>(y) * Stride(); }
  const std::uint8_t* Row(int y) const { return bytes.data() + static_cast<std::size_t>(y) * Stride(); }
  /// Counted from the bottom left corner, like the screen.
  Color At(int x, int y) const;
  bool IsOpaque() const;
  /// The colour of every pixel of columns `left` to `right` and rows `bottom` to `top` (the ends excluded, counted
  /// from the bottom), if they all have the same; none for an empty or outlying region.
  std::optional<Color> UniformColor(int left, int bottom, int right, int top) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

/// Reads only the header and the chunk lengths. Nothing for bytes that are not a whole PNG file, or a picture of more
/// than 32 million pixels (the capture of an 8K screen fits).
std::optional<glm::ivec2> MeasurePng(std::string_view png);
std::optional<Pixels> DecodePng(std::string_view png);
/// Leaves alpha out.
std::string EncodePng(const Pixels& pixels);

}  // namespace engine
