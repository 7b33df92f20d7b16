#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

/// A flat picture in the object's x-y plane. With a `size` and no sprite it is a plain rectangle, which is the cheapest
/// thing to draw.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  /// In the object's own space.
  Rect LocalRect() const;
  void Draw(DrawList& list) override;

  Ref<Texture> sprite;
  /// In place of the sprite's own size. A sprite with a border is sliced.
  std::optional<Vec2> size;
  /// In place of the sprite's own pivot.
  std::optional<Vec2> pivot;
  bool flip_x = false;
  bool flip_y = false;
};

}  // namespace engine
