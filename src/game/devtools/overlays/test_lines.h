#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

namespace game {

/// Draws a fixed figure through seven placed points every frame, following the points as they move.
class TestLines final : public engine::Component {
 public:
  static void Describe(engine::Type<TestLines>& type);
  void OnStart() override;
  void AfterFrame() override;
  /// Copies every point into the line and shades it from color1 to color2.
  void LineSetup(bool resize);

  std::vector<engine::Ref<engine::SceneObject>> PointTransformList;
  engine::Ref<engine::Texture> lineTexture;
  float lineWidth = 14;
  engine::Polyline line;
  engine::Color color1 = engine::kWhite;
  engine::Color color2 = engine::kBlack;
  std::vector<engine::Color> lineColors;
  int numberOfPoints = 350;
  engine::Ref<engine::SceneObject> OrgCanvas;
  engine::Ref<engine::LineRenderer> lineRenderer;

 private:
  void DrawFigure();
};

}  // namespace game
