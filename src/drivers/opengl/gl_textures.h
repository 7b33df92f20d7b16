#pragma once

#include <epoxy/gl.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace drivers {

/// The OpenGL copies of the engine's textures, made on first use and kept up to date.
class GlTextures {
 public:
  GlTextures();
  ~GlTextures();

  /// Null stands for plain white. `shrunk` asks for the reduced copies.
  void Bind(int unit, const engine::Texture* texture, bool shrunk = false);
  void BindAsTarget(const engine::Texture& texture, bool with_depth);
  /// Frees the copies of textures that are gone.
  void Sweep();

 private:
  struct Copy {
    Copy() { glGenTextures(1, &name); }
    Copy(const Copy&) = delete;
    ~Copy();

    engine::Ref<const engine::Texture> original;
    glm::ivec2 size{0};
    GLuint name = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    bool has_reductions = false;
    /// A video or a target: reducing it anew for every frame would cost too much.
    bool keeps_changing = false;
  };

  /// Leaves the copy bound to the active unit.
  Copy& Refresh(const engine::Texture& texture);
  void Upload(const engine::Pixels& pixels, engine::Texture::Rows rows);

  std::unordered_map<const engine::Texture*, Copy> copies_;
  /// By whether they repeat, and whether they use the reduced copies.
  std::array<std::array<GLuint, 2>, 2> samplers_{};
  engine::Texture white_;
  std::vector<std::uint32_t> staging_;
};

}  // namespace drivers
