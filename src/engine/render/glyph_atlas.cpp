/*
 * Glyph pictures are rasterized on first request and packed onto pages in rows, the shelves. Get
 * looks up a key made of shape, face, size and phase; Store places a new picture. Entries point
 * into the pages, so Trim drops both together.
 */
#include "engine/render/glyph_atlas.h"

#include "engine/render/typesetter.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 1;
constexpr std::size_t kMostPages = 6;
constexpr float kSizesPerPixel = 4;
constexpr float kFinelySizedUpTo = 48;

std::uint64_t KeyOf(const Glyph& glyph, float kept_size, int phase) {
  const auto size = static_cast<std::uint64_t>(kept_size * kSizesPerPixel);
  // Kept sizes go up to 256 in steps of a quarter or more, so four times the size is whole and
  // fits below the face: 12.25 gives 49, shifted to leave two bits for phases 0 to 3.
  return std::uint64_t{glyph.shape} << 32 | static_cast<std::uint64_t>(glyph.face) << 16 | size << 2 | phase;
}

}  // namespace

float GlyphAtlas::KeptSize(float pixel_size) {
  const float steps = pixel_size <= kFinelySizedUpTo ? kSizesPerPixel : 1;
  return std::clamp(std::round(pixel_size * steps) / steps, 1.0f, kLargestSize);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(Typesetter& typesetter, const Glyph& glyph, float kept_size, int phase) {
  const auto [entry, is_new] = entries_.try_emplace(KeyOf(glyph, kept_size, phase));
  if (is_new) {
    const GlyphPicture picture = typesetter.Rasterize(glyph.face, glyph.shape, kept_size, Fraction(phase, kPhases));
    entry->second = Store(picture.pixels, picture.offset);
  }
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const Pixels& picture, glm::ivec2 offset) {
  const glm::ivec2 room = glm::ivec2(picture.width, picture.height) + kGap;
  if (picture.bytes.empty() || std::max(room.x, room.y) + kGap > kPageSide) return {};
  if (next_.x + room.x > kPageSide) next_ = {kGap, next_.y + std::exchange(shelf_height_, 0)};
  // Checked after the shelf has moved down, since that can run off the page. A deque keeps earlier
  // pages in place as it grows, so their entries stay valid.
  if (pages_.empty() || next_.y + room.y > kPageSide) {
    pages_.emplace_back().SetPixels(Pixels(kPageSide, kPageSide));
    next_ = {kGap, kGap};
    shelf_height_ = 0;
  }
  pages_.back().Paste(picture, next_.x, next_.y);

  const Vec2 size(picture.width, picture.height);
  // The rows are flipped for uv: a picture 20 high at row 1 starts at 1003 / 1024.
  const Vec2 corner = Vec2(next_.x, kPageSide - next_.y - picture.height) / float{kPageSide};
  next_.x += room.x;
  shelf_height_ = std::max(shelf_height_, room.y);
  return {&pages_.back(),
          {corner.x, corner.y, size.x / kPageSide, size.y / kPageSide},
          {static_cast<float>(offset.x), static_cast<float>(offset.y), size.x, size.y}};
}

void GlyphAtlas::Trim() {
  if (pages_.size() <= kMostPages) return;
  // next_ and shelf_height_ can stay as they are: empty pages_ make Store reset them.
  entries_.clear();
  pages_.clear();
}

}  // namespace engine
