#pragma once

#include <memory>

#include "engine/render/graphics.h"

namespace drivers {

class OffScreenContext;

/// Draws with OpenGL 3.3. It touches nothing before the first frame.
///
/// A software renderer has a much faster path for upright rectangles, which this driver keeps to where it can: targets
/// and textures in blue-green-red order, no depth buffer, colours multiplied by alpha, no reduced copies of textures.
class GlGraphics final : public engine::Graphics {
 public:
  /// Window needs that window's context to be current for as long as this driver lives.
  enum class Output { Window, OffScreen };

  explicit GlGraphics(Output output);
  ~GlGraphics() override;

  bool BeginFrame(glm::ivec2 screen_size) override;
  void Draw(const engine::Pass& pass, const engine::DrawList& list) override;
  void EndFrame() override;
  engine::Pixels ReadScreen() override;

 private:
  struct Resources;

  void BindTarget(const engine::RenderTexture* target, bool with_depth);
  void Upload(const engine::DrawList& list);

  Output output_;
  glm::ivec2 screen_size_{0};
  std::unique_ptr<OffScreenContext> context_;
  std::unique_ptr<Resources> resources_;
};

}  // namespace drivers
