/*
 * Draws a text layout as one textured rectangle per glyph, with images from the stage's atlas.
 * PlacementAt first measures how the text's plane lies on the target, once for the whole text at
 * its first glyph. Upright text is then fitted to whole pixels; other text is drawn where it
 * falls, at a coarser choice of sizes.
 */
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

constexpr float kProbeLength = 32;
constexpr float kUprightTolerance = 0.002f;
/// Slanted text comes in few sizes, as it rarely keeps still and cannot be sharp to the pixel anyway.
constexpr float kSlantedSizesPerOctave = 2;

/// How the plane of a text lies on the target.
struct Placement {
  Vec2 origin{0};
  float pixels_per_unit = 1;
  /// Neither turned, mirrored nor stretched, so that glyphs can sit on whole pixels.
  bool upright = false;
};

Placement PlacementAt(const DrawList& list, Vec2 point) {
  const auto origin = list.ToPixels(Vec3(point, 0));
  const auto right = list.ToPixels(Vec3(point, 0) + kRight * kProbeLength);
  const auto up = list.ToPixels(Vec3(point, 0) + kUp * kProbeLength);
  // With a probe behind the eye there is nothing to measure, and the defaults stand.
  if (!origin || !right || !up) return {};
  const Vec2 x = Vec2(*right - *origin) / kProbeLength, y = Vec2(*up - *origin) / kProbeLength;
  const float scale = std::max(glm::length(x), glm::length(y));
  // The tolerance grows with the scale: at a scale of 2 the axes may be off by less than 0.004.
  if (glm::distance(Vec4(x, y), Vec4(scale, 0, 0, scale)) < scale * kUprightTolerance) return {*origin, scale, true};
  // Rounds up to the next half octave: a scale of 1.2 becomes about 1.41.
  return {*origin, std::exp2(std::ceil(std::log2(scale) * kSlantedSizesPerOctave) / kSlantedSizesPerOctave)};
}

}  // namespace

void DrawList::AddText(const TextLayout& layout, Vec2 top_left, Color color, const Material* material,
                       std::span<const Vec2> shifts) {
  if (layout.glyphs.empty() || color.a <= 0) return;
  Stage& stage = RunWide<Stage>();
  const Vec2 start = layout.glyphs.front().position;
  const auto [origin, scale, upright] = PlacementAt(*this, top_left + start);
  // A NaN or infinity in any of the three makes the sum non-finite.
  if (!(scale > 0 && std::isfinite(scale + origin.x + origin.y))) return;

  for (const Glyph& glyph : layout.glyphs) {
    Vec2 place = glyph.position;
    if (static_cast<std::size_t>(glyph.character) < shifts.size()) place += shifts[glyph.character];
    const float pixel_size = glyph.size * scale;
    const float kept_size = GlyphAtlas::KeptSize(pixel_size);
    // The atlas may keep another size than the one asked for, so a texel's extent follows from the
    // kept size.
    float units_per_texel = glyph.size / kept_size;
    int phase = 0;
    if (upright && pixel_size <= GlyphAtlas::kLargestSize) {
      const Vec2 pixel = origin + (place - start) * scale;
      if (pixel.y < -pixel_size || pixel.y > view_.size.y + pixel_size) continue;
      // The part of x lost by the floor picks the phase, while y is simply rounded. At x 10.6 the
      // glyph sits on pixel 10, the phase stands for the 0.6, and at a scale of 2 its place moves
      // by -0.3 units.
      const Vec2 whole(std::floor(pixel.x), std::round(pixel.y));
      phase = std::min(static_cast<int>((pixel.x - whole.x) * GlyphAtlas::kPhases), GlyphAtlas::kPhases - 1);
      place += (whole - pixel) / scale;
      units_per_texel = 1 / scale;
    }

    const GlyphAtlas::Entry& entry = stage.atlas.Get(*stage.typesetter, glyph, kept_size, phase);
    if (!entry.page) continue;
    const Vec2 corner = top_left + place + entry.box.Min() * units_per_texel;
    const Vec2 size = entry.box.Size() * units_per_texel;
    AddRect({corner.x, corner.y, size.x, size.y}, glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color,
            {entry.page, material}, entry.uv);
  }
}

}  // namespace engine
