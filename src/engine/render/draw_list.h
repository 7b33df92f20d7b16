#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Material;
class Texture;
struct TextLayout;

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// Texture coordinates run from (0, 0) at the bottom left to (1, 1).
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color = kWhite;
  /// In world space, whatever the transform.
  Vec3 normal{0};
};

/// What a shape is filled with. Without a texture it is plain colour; without a material it is simply blended.
struct Paint {
  const Texture* texture = nullptr;
  const Material* material = nullptr;

  bool operator==(const Paint&) const = default;
};

/// How the world is mapped onto a target.
struct View {
  /// The view in which world positions are pixels.
  static View OfPixels(Vec2 size);

  Mat4 world_to_clip{1};
  /// The target's, in pixels.
  Vec2 size{0};
};

/// Collects triangles in drawing order and joins those that look alike into batches. What is fully transparent, off
/// the target or clipped away is dropped.
class DrawList {
 public:
  /// Everything that shapes must share to be drawn in one go.
  struct Look {
    Paint paint;
    /// Needs no blending.
    bool opaque = false;
    /// Hides what is farther away.
    bool solid = false;
    /// The texture appears so small that it needs its reduced copies.
    bool shrunk = false;
    /// In the target's pixels.
    std::optional<Rect> clip;

    bool operator==(const Look&) const = default;
  };

  struct Batch {
    Look look;
    Rect bounds;
    /// Three for each triangle, in world space. The colours are multiplied by alpha.
    std::vector<Vertex> vertices;
  };

  /// Empties the list.
  void Begin(const View& view);
  const View& view() const { return view_; }
  std::span<const Batch> Batches() const { return {batches_.data(), batch_count_}; }

  /// From the coordinates of the following shapes to the world; for a screen overlay, to screen pixels.
  void SetTransform(const Mat4& local_to_world);
  /// Cuts the following shapes to a rectangle, given under the current transform, within any earlier one.
  void PushClip(Rect rect);
  void PopClip();
  /// Whether the following shapes are solid: unblended, and hiding what is farther away.
  void SetSolid(bool solid) { solid_ = solid; }

  void AddRect(Rect rect, Color color, Paint paint = {}, Rect uv = kWholeTexture);
  /// Stretches the texture over the rectangle but for its border, which is drawn `border_scale` times its own size, or
  /// smaller where the rectangle has no room for it.
  void AddSliced(Rect rect, Color color, Paint paint, float border_scale = 1, bool fill_center = true);
  /// The corners go round the shape.
  void AddQuad(const std::array<Vertex, 4>& corners, Paint paint = {});
  /// Three vertices for each triangle.
  void AddTriangles(std::span<const Vertex> vertices, Paint paint = {});
  /// Draws with glyphs made for the size at which they appear. `shifts` moves each character, as far as it has entries.
  /// A colour from markup replaces `color` but for its alpha.
  void AddText(const TextLayout& layout, Vec2 top_left, Color color, const Material* material = nullptr,
               std::span<const Vec2> shifts = {});

  /// Where a point under the current transform lands on the target, with its depth; nothing behind the eye.
  std::optional<Vec3> ToPixels(Vec3 local) const;
  /// The reverse of ToPixels.
  Vec3 FromPixels(Vec3 pixels) const;

 private:
  /// The pixels that the points may touch.
  Rect BoundsOf(std::span<const Vertex> vertices) const;
  /// Null when none of the vertices can be seen. `texels` is how much of the texture they show.
  Batch* BatchFor(std::span<const Vertex> vertices, Paint paint, float texels);
  /// The middle slice of a sliced texture.
  void AddMiddle(Rect rect, Color color, Paint paint, Rect uv);
  Batch& Join(const Look& look, Rect bounds);
  Vertex Placed(const Vertex& vertex, const Material* material) const;

  View view_;
  Mat4 to_world_{1};
  Mat4 to_clip_{1};
  bool solid_ = false;
  std::vector<Rect> clips_;
  /// Those past `batch_count_` only keep their memory for the next frame.
  std::vector<Batch> batches_;
  std::size_t batch_count_ = 0;
};

}  // namespace engine
