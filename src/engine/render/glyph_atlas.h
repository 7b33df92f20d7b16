#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

class Typesetter;
struct Glyph;

/// Keeps the pictures of the glyphs in use on a few large textures.
class GlyphAtlas {
 public:
  /// Each glyph is kept at this many places between two pixels.
  static constexpr int kPhases = 4;
  /// Larger glyphs are stretched.
  static constexpr float kLargestSize = 256;

  struct Entry {
    /// Null for a glyph without ink.
    const Texture* page = nullptr;
    Rect uv;
    /// In pixels from the glyph's place on the baseline.
    Rect box;
  };

  /// The nearest size that glyphs are kept at.
  static float KeptSize(float pixel_size);

  const Entry& Get(Typesetter& typesetter, const Glyph& glyph, float kept_size, int phase);
  /// Starts afresh once too much has piled up. Only between frames.
  void Trim();

 private:
  Entry Store(const Pixels& picture, glm::ivec2 offset);

  std::unordered_map<std::uint64_t, Entry> entries_;
  std::deque<Texture> pages_;
  glm::ivec2 next_{0};
  int shelf_height_ = 0;
};

}  // namespace engine
