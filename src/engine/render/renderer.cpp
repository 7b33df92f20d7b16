#include "engine/render/renderer.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  type.Base<Drawable>().Field("color", &Renderer::color).Field("materials", &Renderer::materials);
}

void Renderer::SetMaterial(Material* material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
}

Material& Renderer::OwnMaterial() {
  const Material* shared = GetMaterial();
  if (!own_material_ || shared != own_material_.get()) {
    own_material_ = shared ? std::make_unique<Material>(*shared) : std::make_unique<Material>();
    SetMaterial(own_material_.get());
  }
  return *own_material_;
}

}  // namespace engine
