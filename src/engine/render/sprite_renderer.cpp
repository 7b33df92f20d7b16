/*
 * Works out a sprite's rectangle from its size and pivot, and adds it to the draw list.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("size", &SpriteRenderer::size)
      .Field("pivot", &SpriteRenderer::pivot)
      .Field("flip_x", &SpriteRenderer::flip_x)
      .Field("flip_y", &SpriteRenderer::flip_y);
}

// A sprite of 200 x 100 pixels at 100 pixels per unit with pivot (0.5, 0) gives a 2 x 1 rectangle
// whose corner is (-1, 0).
Rect SpriteRenderer::LocalRect() const {
  const Vec2 extent = size.value_or(sprite ? sprite->Size() / sprite->pixels_per_unit : Vec2(0));
  const Vec2 corner = -extent * pivot.value_or(sprite ? sprite->pivot : Vec2(0.5f));
  return {corner.x, corner.y, extent.x, extent.y};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (flip_x || flip_y) {
    // Mirrors about the object's origin, which is where the pivot lies.
    list.SetTransform(glm::scale(object().WorldMatrix(), Vec3(flip_x ? -1 : 1, flip_y ? -1 : 1, 1)));
  }
  list.AddSliced(LocalRect(), color, {sprite, GetMaterial()}, sprite ? 1 / sprite->pixels_per_unit : 1);
}

}  // namespace engine
