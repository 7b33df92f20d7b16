/*
 * Names a material's settings for its type description, and looks up float parameters by name.
 */
#include "engine/render/material.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::shader)
      .Field("color", &Material::color)
      .Field("texture", &Material::texture)
      .Field("transparent", &Material::transparent)
      .Field("additive", &Material::additive)
      .Field("pass", &Material::pass)
      .Field("floats", &Material::floats)
      .Field("vectors", &Material::vectors)
      .Field("colors", &Material::colors)
      .Field("textures", &Material::textures);
}

float Material::GetFloat(const std::string& parameter) const {
  // Unlike [], find adds no entry for a missing name, so asking leaves the material unchanged.
  const auto found = floats.find(parameter);
  return found == floats.end() ? 0 : found->second;
}

}  // namespace engine
