/*
 * Manages the materials of drawn things and collects the world corners of sprites and texts.
 */
#include "engine/render/renderer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  type.Base<Drawable>().Field("color", &Renderer::color).Field("materials", &Renderer::materials);
}

// Later entries stay as they are, and an empty list first gets a slot to fill.
void Renderer::SetMaterial(Material* material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
}

// The copy is made again when the first material is no longer the own one, which destroys the
// former copy and ends references to it. Without a material it starts from a default one.
Material& Renderer::OwnMaterial() {
  const Material* shared = GetMaterial();
  if (!own_material_ || shared != own_material_.get()) {
    own_material_ = shared ? std::make_unique<Material>(*shared) : std::make_unique<Material>();
    SetMaterial(own_material_.get());
  }
  return *own_material_;
}

std::vector<Vec3> DrawnCorners(SceneObject& object) {
  std::vector<Vec3> corners;
  for (SceneObject* below : object.Subtree()) {
    for (Component* component : below->Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      Rect rect;
      if (auto* sprite = dynamic_cast<SpriteRenderer*>(component)) {
        rect = sprite->LocalRect();
      } else if (auto* text = dynamic_cast<WorldText*>(component); text && !text->text.empty()) {
        rect = text->LocalRect();
      } else {
        continue;
      }
      // Goes around the rectangle from its minimum corner, each corner transformed separately so
      // that rotation is kept.
      for (const Vec2 corner :
           {rect.Min(), Vec2(rect.Max().x, rect.Min().y), rect.Max(), Vec2(rect.Min().x, rect.Max().y)})
        corners.push_back(below->ToWorldPoint({corner, 0}));
    }
  }
  return corners;
}

}  // namespace engine
