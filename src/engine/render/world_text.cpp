/*
 * Lays text out at a fixed size in points and scales the result into the object's space. Draw and
 * LocalRect both take the cached layout from Layout(), shift it by Origin() and scale it by
 * UnitsPerPoint(), so a change to one must be matched in the other for the rectangle to fit what
 * is drawn.
 */
#include "engine/render/world_text.h"

#include <limits>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// The font size that the text is laid out at, before it is scaled into the world.
constexpr float kPoints = 32;

}  // namespace

void WorldText::Describe(Type<WorldText>& type) {
  type.Base<Renderer>()
      .Field("text", &WorldText::text)
      .Field("font", &WorldText::font)
      .Field("size", &WorldText::size)
      .Field("bold", &WorldText::bold)
      .Field("alignment", &WorldText::alignment)
      .Field("max_width", &WorldText::max_width)
      .Field("shrink_to_fit", &WorldText::shrink_to_fit);
}

void WorldText::Draw(DrawList& list) {
  const TextLayout& layout = Layout();
  list.SetTransform(glm::scale(object().WorldMatrix(), Vec3(UnitsPerPoint(layout))));
  list.AddText(layout, Origin(), color, GetMaterial());
}

Rect WorldText::LocalRect() {
  const TextLayout& layout = Layout();
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const TextLine& line : layout.lines) {
    low = glm::min(low, line.box.Min());
    high = glm::max(high, line.box.Max());
  }
  const float scale = UnitsPerPoint(layout);
  // Origin() is in points, so it is added before scaling.
  low = (low + Origin()) * scale;
  high = (high + Origin()) * scale;
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

const TextLayout& WorldText::Layout() {
  return layout_.Get(text, {.font = font, .size = kPoints, .bold = bold, .alignment = alignment}, {WrapWidth(), 0});
}

Vec2 WorldText::Origin() const { return {-WrapWidth() * AnchorOf(alignment).x, 0}; }

// Shrinking text is not wrapped, so that UnitsPerPoint can compare its full width with the limit.
float WorldText::WrapWidth() const { return shrink_to_fit ? 0 : Fraction(max_width * kPoints, size); }

float WorldText::UnitsPerPoint(const TextLayout& layout) const {
  const float natural = size / kPoints;
  // At size 0.32 a point is 0.01 units, so 400 points would cover 4 units; a max_width of 2 lowers
  // the scale to 2 / 400 = 0.005.
  const bool shrinks = shrink_to_fit && max_width > 0 && layout.size.x * natural > max_width;
  return shrinks ? max_width / layout.size.x : natural;
}

}  // namespace engine
