#pragma once

#include <map>
#include <string>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader with values for its named parameters. Code that makes one owns it, usually as a plain member.
class Material final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".material";
  static void Describe(Type<Material>& type);

  Material() = default;
  explicit Material(Shader* shader) : shader(shader) {}

  void SetFloat(const std::string& parameter, float value) { floats[parameter] = value; }
  /// For a vec2, vec3 or vec4 parameter.
  void SetVector(const std::string& parameter, Vec4 value) { vectors[parameter] = value; }
  void SetColor(const std::string& parameter, Color value) { colors[parameter] = value; }
  void SetTexture(const std::string& parameter, Texture* value) { textures[parameter] = value; }
  /// 0 when it was never set.
  float GetFloat(const std::string& parameter) const;

  Ref<Shader> shader;
  /// Tints whatever is drawn with the material.
  Color color = kWhite;
  /// For meshes and lines; sprites and widgets bring their own.
  Ref<Texture> texture;
  /// A mesh lets what is behind it show through. One whose colour is not opaque always does.
  bool transparent = false;
  /// Adds light to what is behind it.
  bool additive = false;
  /// The shader's `_Pass`, for one that has several looks.
  int pass = 0;

  std::map<std::string, float> floats;
  std::map<std::string, Vec4> vectors;
  std::map<std::string, Color> colors;
  std::map<std::string, Ref<Texture>> textures;
};

}  // namespace engine
