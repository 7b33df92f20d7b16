#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// The base of what is drawn in the world: sprites, meshes, lines and text.
class Renderer : public Drawable {
 public:
  static void Describe(Type<Renderer>& type);

  /// The first of `materials`, or null.
  Material* GetMaterial() const { return materials.empty() ? nullptr : materials.front().Get(); }
  void SetMaterial(Material* material);
  /// Replaces the first material by a copy of this renderer's own, once, so that changes show nowhere else.
  Material& OwnMaterial();

  Color color = kWhite;
  /// Shared with others. Only meshes use more than the first: they are drawn once with each.
  std::vector<Ref<Material>> materials;

 private:
  std::unique_ptr<Material> own_material_;
};

/// The corners in the world of the rectangles that the enabled sprites and texts on an object and below it draw, four
/// for each; none when nothing of them shows.
std::vector<Vec3> DrawnCorners(SceneObject& object);

}  // namespace engine
