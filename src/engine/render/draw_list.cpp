/*
 * Turns shapes into world-space triangles and groups them into batches that can be drawn in one
 * go. Begin sets the view and resets the state; the transform, clip and solid flag then apply to
 * the shapes that follow. Shapes go through BatchFor, which drops what cannot be seen and
 * describes the look, and Join, which picks the batch. Placed then moves the vertices to the world
 * and multiplies their colours by alpha.
 */
#include "engine/render/draw_list.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/render/material.h"

namespace engine {
namespace {

constexpr float kOverlayDepth = 100000;
// Half a step of an 8-bit channel; a fainter alpha rounds to nothing.
constexpr float kFaintest = 0.5f / 255;
/// Plain filtering blurs well enough down to half the size.
constexpr float kMostTexelsPerPixel = 4.5f;
// Limits the search that Join makes for each shape.
constexpr std::size_t kBatchesLookedBack = 12;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
// Rectangles that lie apart give a negative size, which HasArea rejects: 0 to 2 and 3 to 5 give a
// width of -1. Further cuts cannot make it positive again.
Rect Intersection(Rect a, Rect b) { return Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())); }
Rect Union(Rect a, Rect b) { return Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())); }
bool HasArea(Rect rect) { return rect.width > 0 && rect.height > 0; }

bool Encloses(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// Goes bottom left, top left, top right, bottom right. AddQuad needs corners 0 and 2 to be
// opposite.
std::array<Vertex, 4> Corners(Rect rect, Color color, Rect uv) {
  const Vec2 low = rect.Min(), high = rect.Max(), uv_high = uv.Max();
  return {{{{low.x, low.y, 0}, {uv.x, uv.y}, color},
           {{low.x, high.y, 0}, {uv.x, uv_high.y}, color},
           {{high.x, high.y, 0}, {uv_high.x, uv_high.y}, color},
           {{high.x, low.y, 0}, {uv_high.x, uv.y}, color}}};
}

// What a custom shader puts out is not known here, so it counts as see-through.
bool HidesItsGround(Paint paint) {
  const Material* material = paint.material;
  if (material && (material->shader || material->additive || material->color.a < 1)) return false;
  return !paint.texture || paint.texture->IsOpaque();
}

/// The four edges of the three slices along one axis.
std::array<float, 4> SliceEdges(float start, float length, float before, float after) {
  // A start of 10, a length of 100 and borders of 8 and 12 give 10, 18, 98 and 110.
  return {start, start + before, start + length - after, start + length};
}

}  // namespace

View View::OfPixels(Vec2 size) {
  return {glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth), size};
}

void DrawList::Begin(const View& view) {
  view_ = view;
  batch_count_ = 0;
  solid_ = false;
  clips_.clear();
  // Comes after the new view is stored, because to_clip_ is computed from it.
  SetTransform(Mat4(1));
}

void DrawList::SetTransform(const Mat4& local_to_world) {
  to_world_ = local_to_world;
  to_clip_ = view_.world_to_clip * local_to_world;
}

void DrawList::PushClip(Rect rect) {
  // A turned rectangle clips by its upright bounds on the target, rounded to whole pixels.
  const Rect bounds = BoundsOf(Corners(rect, kWhite, kWholeTexture));
  const Rect pixels = Between(glm::round(bounds.Min()), glm::round(bounds.Max()));
  clips_.push_back(clips_.empty() ? pixels : Intersection(clips_.back(), pixels));
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void DrawList::AddRect(Rect rect, Color color, Paint paint, Rect uv) { AddQuad(Corners(rect, color, uv), paint); }

void DrawList::AddSliced(Rect rect, Color color, Paint paint, float border_scale, bool fill_center) {
  if (!paint.texture || paint.texture->border == Vec4(0)) return AddRect(rect, color, paint);
  const Vec2 texture_size = paint.texture->Size();
  // The border is in texels, in the order left, bottom, right, top. As a share of the texture, 8
  // of 32 texels is 0.25.
  const Vec4 share = paint.texture->border / Vec4(texture_size, texture_size);
  Vec4 border = paint.texture->border * border_scale;
  // Borders of 10 and 10 on a width of 10 leave room for 0.5, so all four sides are halved and the
  // corners keep their proportions. The lower limit avoids a division by zero where an axis has no
  // border.
  const Vec2 room = glm::abs(rect.Size()) / glm::max(Vec2(border.x + border.z, border.y + border.w), Vec2(kFaintest));
  border *= std::min({room.x, room.y, 1.0f});

  const auto x = SliceEdges(rect.x, rect.width, border.x, border.z), u = SliceEdges(0, 1, share.x, share.z);
  const auto y = SliceEdges(rect.y, rect.height, border.y, border.w), v = SliceEdges(0, 1, share.y, share.w);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part = Between({x[column], y[row]}, {x[column + 1], y[row + 1]});
      const Rect uv = Between({u[column], v[row]}, {u[column + 1], v[row + 1]});
      if (row == 1 && column == 1) {
        if (fill_center) AddMiddle(part, color, paint, uv);
      } else {
        AddRect(part, color, paint, uv);
      }
    }
  }
}

/// A middle of one colour is the same as a plain rectangle, which is much cheaper to fill without a graphics card,
/// and one that is wholly clear costs a pass over its pixels for nothing.
void DrawList::AddMiddle(Rect rect, Color color, Paint paint, Rect uv) {
  const std::optional<Color> middle = paint.material || solid_ ? std::nullopt : paint.texture->MiddleColor();
  const float texels = uv.width * paint.texture->Width() * uv.height * paint.texture->Height();
  const Rect pixels = BoundsOf(Corners(rect, color, uv));
  // Where the middle is drawn much smaller than it is, its reduced copies blend in the borders as well.
  if (!middle || texels > pixels.width * pixels.height * kMostTexelsPerPixel) return AddRect(rect, color, paint, uv);
  // A copy, which the compiler can see is set: through the optional it warns of a read before a write when it
  // optimises lightly.
  const Color seen = *middle;
  // This also keeps the division below away from zero.
  if (seen.a < kFaintest) return;
  // The middle colour comes multiplied by alpha and Placed multiplies again, so it is divided out
  // first: a red of 0.25 at alpha 0.5 becomes 0.5.
  AddRect(rect, color * Color{seen.r / seen.a, seen.g / seen.a, seen.b / seen.a, seen.a});
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, Paint paint) {
  const Vec2 span = corners[2].uv - corners[0].uv;
  const float texels = paint.texture ? std::abs(span.x * paint.texture->Width() * span.y * paint.texture->Height()) : 0;
  Batch* batch = BatchFor(corners, paint, texels);
  if (!batch) return;
  const auto placed = [&](int corner) { return Placed(corners[corner], paint.material); };
  const Vertex first = placed(0), opposite = placed(2);
  // The two triangles are 0, 1, 2 and 0, 2, 3.
  batch->vertices.insert(batch->vertices.end(), {first, placed(1), opposite, first, opposite, placed(3)});
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, Paint paint) {
  // Leftover vertices that make no full triangle are dropped: 8 become 6.
  vertices = vertices.first(vertices.size() - vertices.size() % 3);
  // The texels shown are not measured here; infinity makes textured triangles count as shrunk.
  Batch* batch = BatchFor(vertices, paint, paint.texture ? kInfinity : 0);
  if (!batch) return;
  for (const Vertex& vertex : vertices) batch->vertices.push_back(Placed(vertex, paint.material));
}

std::optional<Vec3> DrawList::ToPixels(Vec3 local) const {
  const Vec4 clip = to_clip_ * Vec4(local, 1);
  // Written as a negation so that a NaN is refused too.
  if (!(clip.w > 0)) return std::nullopt;
  const Vec3 projected = Vec3(clip) / clip.w;
  // Clip space runs from -1 to 1: an x of 0.5 on a target 800 wide lands at pixel 600.
  return Vec3((Vec2(projected) + 1.0f) * view_.size * 0.5f, projected.z);
}

Vec3 DrawList::FromPixels(Vec3 pixels) const {
  const Vec4 local = glm::inverse(to_clip_) * Vec4(Vec2(pixels) / view_.size * 2.0f - 1.0f, pixels.z, 1);
  return Vec3(local) / local.w;
}

Rect DrawList::BoundsOf(std::span<const Vertex> vertices) const {
  Vec2 min(kInfinity), max(-kInfinity);
  bool reaches_behind = false;
  for (const Vertex& vertex : vertices) {
    if (const std::optional<Vec3> pixel = ToPixels(vertex.position)) {
      min = glm::min(min, Vec2(*pixel));
      max = glm::max(max, Vec2(*pixel));
    } else {
      reaches_behind = true;
    }
  }
  // With no point in front of the eye, min is still infinite and the bounds are empty.
  if (min.x > max.x) return {};
  // A shape that crosses the eye's plane may reach any pixel, so the whole target is assumed.
  return reaches_behind ? Between({0, 0}, view_.size) : Between(min, max);
}

DrawList::Batch* DrawList::BatchFor(std::span<const Vertex> vertices, Paint paint, float texels) {
  float least_alpha = 1, most_alpha = 0;
  for (const Vertex& vertex : vertices) {
    least_alpha = std::min(least_alpha, vertex.color.a);
    most_alpha = std::max(most_alpha, vertex.color.a);
  }
  // An empty span ends here too, as most_alpha stays 0.
  if (most_alpha < kFaintest) return nullptr;

  const Rect bounds = BoundsOf(vertices);
  // A shape wholly inside the clip is recorded as unclipped, so it can share a batch with shapes
  // that have no clip.
  const bool is_cut = !clips_.empty() && !Encloses(clips_.back(), bounds);
  const Rect seen = Intersection(is_cut ? Intersection(bounds, clips_.back()) : bounds, Between({0, 0}, view_.size));
  if (!HasArea(seen)) return nullptr;
  if (paint.texture) paint.texture->before_use();

  return &Join({.paint = paint,
                .opaque = solid_ || (least_alpha >= 1 && HidesItsGround(paint)),
                .solid = solid_,
                .shrunk = texels > bounds.width * bounds.height * kMostTexelsPerPixel,
                .clip = is_cut ? std::optional(clips_.back()) : std::nullopt},
               seen);
}

/// A shape may go back to an earlier batch as long as it passes nothing that it overlaps.
DrawList::Batch& DrawList::Join(const Look& look, Rect bounds) {
  for (std::size_t back = 1; back <= std::min(batch_count_, kBatchesLookedBack); ++back) {
    Batch& batch = batches_[batch_count_ - back];
    if (batch.look == look) {
      batch.bounds = Union(batch.bounds, bounds);
      return batch;
    }
    // Going back past an overlapping batch would draw this shape beneath it. Bounds cover all
    // shapes of a batch, so gaps between them count as overlap.
    if (HasArea(Intersection(batch.bounds, bounds))) break;
  }
  // Growing the vector may move the batches, so a returned reference holds only until the next
  // Join.
  if (batch_count_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batch_count_++];
  batch.look = look;
  batch.bounds = bounds;
  batch.vertices.clear();
  return batch;
}

// A colour of (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25, 0) with 0.5 as its cover, or 0
// when additive.
Vertex DrawList::Placed(const Vertex& vertex, const Material* material) const {
  const Color color = material ? vertex.color * material->color : vertex.color;
  const float alpha = Clamp01(color.a);
  // With colours multiplied by alpha, light that covers nothing is simply added.
  const float cover = material && material->additive ? 0 : alpha;
  return {to_world_ * Vec4(vertex.position, 1),
          vertex.uv,
          {color.r * alpha, color.g * alpha, color.b * alpha, cover},
          vertex.normal};
}

}  // namespace engine
