/*
 * Draws pictures and plain rectangles into a DrawList, in the space of the object's Frame.
 * Image::Paint picks the picture, shrinks the rectangle if proportions are to be kept, and then
 * takes one of four ways: a clockwise fan, a straight fill, a sliced picture or a whole one. The
 * helpers above it work out the rectangles and whether a sliced middle can be left out. RawImage
 * has none of these choices and passes its texture and uv straight on.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/frame.h"

namespace engine {
namespace {

constexpr int kClockwiseSteps = 48;

/// Keeps the picture's proportions inside the rectangle, centred.
Rect Fitted(const Rect& rect, Vec2 picture) {
  if (picture.x <= 0 || picture.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The tighter side decides. A 50 by 50 picture in a 200 by 100 rectangle gets min(4, 2) = 2, so
  // it is drawn 100 by 100 with 50 free on either side.
  const float scale = std::min(rect.width / picture.x, rect.height / picture.y);
  const Vec2 size = picture * scale;
  const Vec2 corner = rect.Center() - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

/// The part of the rectangle and of the picture that a straight fill shows.
std::pair<Rect, Rect> Filled(Rect rect, ImageFill fill, float amount) {
  Rect uv = kWholeTexture;
  amount = Clamp01(amount);
  switch (fill) {
    case ImageFill::FromLeft:
      rect.width *= amount;
      uv.width = amount;
      break;
    case ImageFill::FromRight:
      // Uses the full width, so it must come before the width is cut. At 0.25 of 200 the left edge
      // moves by 150 and 50 remain, showing the picture from 0.75 on.
      rect.x += rect.width * (1 - amount);
      rect.width *= amount;
      uv.x = 1 - amount;
      uv.width = amount;
      break;
    case ImageFill::FromBottom:
      rect.height *= amount;
      uv.height = amount;
      break;
    case ImageFill::FromTop:
      rect.y += rect.height * (1 - amount);
      rect.height *= amount;
      uv.y = 1 - amount;
      uv.height = amount;
      break;
    default:
      break;
  }
  return {rect, uv};
}

/// Whether the middle of a sliced picture is fully transparent, as in a frame: then it need not be drawn at all.
bool HasHollowMiddle(const Texture& picture) {
  struct Known {
    std::map<const Texture*, std::pair<Ref<const Texture>, bool>> pictures;
  };
  // Kept by texture address for the whole run, and used only while the Ref beside it is set. The
  // pixels are thus not scanned at each paint, but a later change to the pixels or the border goes
  // unnoticed.
  auto& [kept, hollow] = RunWide<Known>().pictures[&picture];
  if (kept) return hollow;
  kept = &picture;
  const Pixels& pixels = picture.pixels();
  const Vec4 border = picture.border * picture.density;
  const int left = static_cast<int>(border.x), right = pixels.width - static_cast<int>(border.z);
  const int bottom = static_cast<int>(border.y), top = pixels.height - static_cast<int>(border.w);
  // A border that leaves no middle counts as not hollow. Otherwise the scan stops at the first
  // pixel that is not fully transparent.
  hollow = left < right && bottom < top;
  for (int y = bottom; hollow && y < top; ++y) {
    for (int x = left; hollow && x < right; ++x) hollow = pixels.At(x, y).a == 0;
  }
  return hollow;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("corner", &Image::corner)
      .Field("corner_share", &Image::corner_share)
      .Field("keep_aspect", &Image::keep_aspect)
      .Field("fill", &Image::fill)
      .Field("fill_amount", &Image::fill_amount)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
  if (sprite) frame().SetSize(sprite->Size());
}

void Image::Paint(DrawList& list, float alpha) {
  const Color shown = Shown(alpha);
  const Texture* picture = state_sprite ? state_sprite.Get() : sprite.Get();
  Rect rect = frame().LocalRect();
  if (picture && keep_aspect) rect = Fitted(rect, picture->Size());
  const engine::Paint paint{picture, nullptr};
  // Fills are tested before the border, so a filled picture is drawn unsliced even when it has
  // one.
  if (fill == ImageFill::Clockwise) return PaintClockwise(list, picture, rect, shown);
  if (fill != ImageFill::None) {
    const auto [part, uv] = Filled(rect, fill, fill_amount);
    return list.AddRect(part, shown, paint, uv);
  }
  if (picture && picture->border != Vec4(0)) {
    const float largest = std::max({picture->border.x, picture->border.y, picture->border.z, picture->border.w});
    // The scale brings the widest border to the size of corner: a corner of 10 with a largest
    // border of 20 gives 0.5. A corner of 0 leaves the borders at their own size.
    return list.AddSliced(rect, shown, paint, corner > 0 && largest > 0 ? corner / largest : 1,
                          !HasHollowMiddle(*picture));
  }
  list.AddRect(rect, shown, paint);
}

/// A fan from the centre, starting at the top and going clockwise, cut to the rectangle.
void Image::PaintClockwise(DrawList& list, const Texture* picture, const Rect& rect, Color color) const {
  const float amount = Clamp01(fill_amount);
  if (amount <= 0) return;
  const Vec2 center = rect.Center();
  const auto edge_point = [&](float turn) {
    // Turn 0 points up and 0.25 points right.
    const float angle = std::numbers::pi_v<float> / 2 - turn * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Vec2 half = rect.Size() / 2.0f;
    // Goes out to whichever side is met first; the huge value rules out a side that the ray runs
    // along. With half sizes 100 and 50, a turn of 0.125 reaches about 70.7, which is the point 50
    // right and 50 up.
    const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                 std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
    return center + direction * reach;
  };
  const auto vertex = [&](Vec2 point) {
    // An empty rectangle would divide by zero here.
    const Vec2 uv = rect.width > 0 && rect.height > 0 ? (point - rect.Min()) / rect.Size() : Vec2(0);
    return Vertex{{point, 0}, uv, color};
  };
  std::vector<Vertex> vertices;
  // Fewer wedges for a smaller part, each at most 1/48 of a turn: an amount of 0.3 gives 14.4,
  // rounded up to 15 wedges of 0.02.
  const int steps = std::max(1, static_cast<int>(std::ceil(kClockwiseSteps * amount)));
  for (int step = 0; step < steps; ++step) {
    const float from = amount * step / steps, to = amount * (step + 1) / steps;
    vertices.insert(vertices.end(), {vertex(center), vertex(edge_point(from)), vertex(edge_point(to))});
  }
  list.AddTriangles(vertices, {picture, nullptr});
}

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uv", &RawImage::uv);
}

void RawImage::Paint(DrawList& list, float alpha) {
  list.AddRect(frame().LocalRect(), Shown(alpha), {texture.Get(), nullptr}, uv);
}

}  // namespace engine
