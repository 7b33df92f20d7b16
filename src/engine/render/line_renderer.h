#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Points joined by a line, or shown as dots, that always face the viewer.
struct Polyline {
  enum class Style { Continuous, Dots };

  /// Under the list's current transform.
  void Draw(DrawList& list, Color tint = kWhite, const Material* material = nullptr) const;

  Style style = Style::Continuous;
  std::vector<Vec3> points;
  /// In pixels of a screen 1080 high.
  float width = 2;
  /// For each segment or dot, as far as they go; the rest take `width` and white.
  std::vector<float> widths;
  std::vector<Color> colors;
  /// Stretched over each segment or dot.
  Ref<Texture> texture;
};

/// A polyline in the scene.
class LineRenderer final : public Renderer, public Polyline {
 public:
  /// What the points are measured in. Screen means pixels, drawn at the object's distance from the camera.
  enum class Space { World, Local, Screen };

  static void Describe(Type<LineRenderer>& type);
  void Draw(DrawList& list) override;

  Space space = Space::World;
};

}  // namespace engine
