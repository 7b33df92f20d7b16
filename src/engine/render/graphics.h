#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/pixels.h"

namespace engine {

class RenderTexture;

/// The light of a scene, as shaders get it.
struct Lighting {
  static constexpr std::size_t kMaxLights = 4;

  Vec3 ambient{0};
  /// A position and the reciprocal of the range; or the direction towards the light, and 0.
  std::vector<Vec4> places;
  std::vector<Vec3> colors;
};

/// One round of drawing onto one target.
struct Pass {
  /// Null for the screen.
  const RenderTexture* target = nullptr;
  std::optional<Color> clear;
  /// Starts with an empty depth buffer. The screen itself has none.
  bool uses_depth = false;
  Lighting lighting;
  float seconds = 0;
};

/// What drawing needs from a driver.
class Graphics {
 public:
  virtual ~Graphics() = default;

  /// False, after logging why, when nothing can be drawn.
  virtual bool BeginFrame(glm::ivec2 screen_size) = 0;
  virtual void Draw(const Pass& pass, const DrawList& list) = 0;
  virtual void EndFrame() = 0;
  virtual Pixels ReadScreen() = 0;
};

}  // namespace engine
