#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/stage.h"

namespace engine {

class Camera;
class Drawable;

/// Turns the scene into passes for the graphics driver.
class Painter {
 public:
  /// Draws the whole frame. False when there is nothing to draw with.
  bool PaintFrame();

 private:
  /// What one camera adds to the picture.
  struct Shot {
    const Camera* camera;
    std::vector<Drawable*> drawables;
    std::vector<const Material*> effects;
    bool uses_depth = false;
  };

  Shot Plan(const Camera& camera) const;
  void PaintCameras(std::span<Camera* const> cameras, const RenderTexture* target, Vec2 size);
  void PaintShot(const Shot& shot, const RenderTexture* target, bool is_first);
  void Copy(const RenderTexture& source, const RenderTexture* target, const Material* material);
  void PaintOverlays(Vec2 size, bool clears);
  void Add(std::span<Drawable* const> drawables);
  /// One of the two spare textures of that size.
  const RenderTexture& Spare(Vec2 size, int index);

  Stage& stage_ = RunWide<Stage>();
  DrawList list_;
  Pass pass_;
  glm::ivec2 screen_size_{0};
  std::map<std::array<int, 3>, RenderTexture> spares_;
};

}  // namespace engine
