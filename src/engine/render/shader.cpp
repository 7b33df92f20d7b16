/*
 * Finds shaders by name, with spaces removed, and checks their source on loading.
 */
#include "engine/render/shader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/missing.h"

namespace engine {

Shader* Shader::Find(std::string_view name) {
  Shader* shader = FindAsset<Shader>("Shaders/" + ReplaceAll(name, " ", ""));
  if (!shader && IsFirstMiss("shader", name)) LogFault("No shader \"{}\"", name);
  return shader;
}

bool Shader::Load(std::string_view bytes, Reader& reader) {
  source = bytes;
  // Only a search for the text; the GLSL is not compiled here.
  return Contains(source, "Shade(") || reader.Fault("a shader must define vec4 Shade()");
}

}  // namespace engine
