#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/graphics.h"

namespace drivers {

class GlTextures;

/// Compiles the engine's shaders on first use and gives them their parameters.
class GlPrograms {
 public:
  explicit GlPrograms(GlTextures& textures) : textures_(textures) {}
  ~GlPrograms();

  /// Holds until the next call.
  void BeginPass(const engine::Pass& pass, const engine::View& view);
  /// A shader that does not compile is reported once, and the texture is drawn as it is.
  void Use(const engine::DrawList::Look& look);

 private:
  struct Parameter {
    std::string name;
    GLint location;
    GLenum type;
  };

  struct Program {
    GLuint name = 0;
    /// Those that a material gives.
    std::vector<Parameter> parameters;
    long long pass_set_up = -1;
  };

  /// Each shader is compiled apart for each case, so that it holds no work that the case does not need.
  Program& Get(const std::string& name, std::string_view source, bool textured, int lights);
  Program& ProgramFor(engine::Paint paint);
  void SetPassValues(GLuint program) const;
  void SetMaterialValues(const Program& program, const engine::Material& material);

  GlTextures& textures_;
  std::map<std::tuple<std::string, bool, int>, Program> programs_;
  const engine::Pass* pass_ = nullptr;
  const engine::View* view_ = nullptr;
  long long pass_count_ = 0;
};

}  // namespace drivers
