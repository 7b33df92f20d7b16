#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace engine {

/// The colouring of pixels: one GLSL file in content/shaders that defines `vec4 Shade()`. See docs/drawing.md.
class Shader final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".glsl";

  /// "Effects/Old Film" is the file Shaders/Effects/OldFilm.glsl. A missing shader is reported once and gives null;
  /// a material without a shader draws its texture as it is. Every shader that exists is supported.
  static Shader* Find(std::string_view name);
  bool Load(std::string_view bytes, Reader& reader) override;

  std::string source;
};

}  // namespace engine
