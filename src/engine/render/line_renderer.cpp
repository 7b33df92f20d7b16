/*
 * Points go through the list's transform to screen pixels, are widened into strips there and then
 * turned back, so widths and soft edges are measured in pixels at any distance. Polyline walks the
 * points, and AddSegment splits an untextured strip into bands. LineRenderer only chooses the
 * transform that suits its space, then hands over to Polyline.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kReferenceHeight = 1080;

/// The part of a segment between two distances from its middle line, in pixels, each with its colour.
struct Band {
  float from, to;
  Color from_color, to_color;
};

void AddBand(DrawList& list, Vec3 start, Vec3 end, const Band& band, Paint paint) {
  const Vec2 along = Normalized(Vec2(end - start));
  const Vec3 across{-along.y, along.x, 0};
  list.AddQuad({{{list.FromPixels(start + across * band.from), {0, 0}, band.from_color},
                 {list.FromPixels(start + across * band.to), {0, 1}, band.to_color},
                 {list.FromPixels(end + across * band.to), {1, 1}, band.to_color},
                 {list.FromPixels(end + across * band.from), {1, 0}, band.from_color}}},
               paint);
}

/// Without a texture to soften them, the edges fade out over one pixel.
void AddSegment(DrawList& list, Vec3 start, Vec3 end, float width, Color color, Paint paint) {
  if (paint.texture) return AddBand(list, start, end, {-width / 2, width / 2, color, color}, paint);
  // Width 3 gives a core from -1 to 1 that fades out towards -2 and 2. Below 1 pixel the core is
  // empty and the alpha shrinks instead: width 0.5 peaks at half the alpha.
  const float core = std::max(width - 1, 0.0f) / 2;
  const Color inner = color.WithAlpha(color.a * Clamp01(width)), outer = color.WithAlpha(0);
  for (const Band& band :
       {Band{-core - 1, -core, outer, inner}, Band{-core, core, inner, inner}, Band{core, core + 1, inner, outer}}) {
    AddBand(list, start, end, band, paint);
  }
}

}  // namespace

void Polyline::Draw(DrawList& list, Color tint, const Material* material) const {
  const Paint paint{texture || !material ? texture : material->texture, material};
  // A width of 2 becomes 1 pixel in a view 540 high.
  const float scale = list.view().size.y / kReferenceHeight;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<Vec3> here = list.ToPixels(points[i]);
    if (!here) continue;
    // A segment takes the width and colour listed for its first point.
    const float pixels = (i < widths.size() ? widths[i] : width) * scale;
    const Color color = i < colors.size() ? colors[i] * tint : tint;
    if (style == Style::Dots) {
      const Vec3 half = kRight * (pixels / 2);
      AddSegment(list, *here - half, *here + half, pixels, color, paint);
    } else if (const auto next = i + 1 < points.size() ? list.ToPixels(points[i + 1]) : std::nullopt) {
      AddSegment(list, *here, *next, pixels, color, paint);
    }
  }
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Renderer>()
      .Field("style", &LineRenderer::style)
      .Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width)
      .Field("widths", &LineRenderer::widths)
      .Field("colors", &LineRenderer::colors)
      .Field("texture", &LineRenderer::texture)
      .Field("space", &LineRenderer::space);
}

void LineRenderer::Draw(DrawList& list) {
  if (space == Space::World) list.SetTransform(Mat4(1));
  if (space == Space::Screen) {
    // Read while the transform is still the object's, because SetTransform below replaces it.
    const float depth = list.ToPixels(Vec3(0)).value_or(Vec3(0)).z;
    const View& view = list.view();
    // From right to left: pixels to clip space, a shift to the object's depth, then back to the
    // world.
    list.SetTransform(glm::inverse(view.world_to_clip) * glm::translate(Mat4(1), kForward * depth) *
                      View::OfPixels(view.size).world_to_clip);
  }
  // This class's own Draw hides the one of Polyline, so the call names it in full.
  Polyline::Draw(list, color, GetMaterial());
}

}  // namespace engine
