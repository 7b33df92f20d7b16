/*
 * Feeds a line renderer with the positions of scene points in a fixed order, again after every
 * frame, so the drawn figure follows the points. OnStart fetches the renderer and draws once, and
 * AfterFrame repeats the same drawing. LineSetup works apart from that path: it fills the separate
 * `line` with the listed points and a row of blended colours.
 */
#include "game/devtools/overlays/test_lines.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kFigure[] = {0, 1, 2, 3, 4, 5, 6, 2, 3, 0, 3};

engine::Color Mix(engine::Color from, engine::Color to, float share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
          from.a + (to.a - from.a) * share};
}

}  // namespace

void TestLines::Describe(engine::Type<TestLines>& type) {
  type.Field("PointTransformList", &TestLines::PointTransformList)
      .Field("lineTexture", &TestLines::lineTexture)
      .Field("lineWidth", &TestLines::lineWidth)
      .Field("color1", &TestLines::color1)
      .Field("color2", &TestLines::color2)
      .Field("numberOfPoints", &TestLines::numberOfPoints)
      .Method("LineSetup", &TestLines::LineSetup);
}

void TestLines::OnStart() {
  lineRenderer = Get<engine::LineRenderer>();
  DrawFigure();
}

void TestLines::AfterFrame() { DrawFigure(); }

// Rebuilds the list from nothing, so a point that is gone is left out and its neighbours in
// kFigure follow each other directly.
void TestLines::DrawFigure() {
  if (!lineRenderer) return;
  lineRenderer->space = engine::LineRenderer::Space::World;
  lineRenderer->points.clear();
  for (const int index : kFigure) {
    const engine::SceneObject* point =
        index < static_cast<int>(PointTransformList.size()) ? PointTransformList[index].Get() : nullptr;
    if (point) lineRenderer->points.push_back(point->Position());
  }
}

// Without `resize` the line keeps its length: 5 line points and 7 listed ones copy 5.
void TestLines::LineSetup(bool resize) {
  if (resize) line.points.resize(PointTransformList.size());
  const std::size_t count = std::min(line.points.size(), PointTransformList.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (PointTransformList[i]) line.points[i] = PointTransformList[i]->Position();
  }
  line.width = lineWidth;
  line.texture = lineTexture;
  lineColors.clear();
  // 350 points give 349 colours with shares from 0/349 to 348/349; the lower bound of 1 keeps the
  // division valid for a count of 1 or less.
  const int segments = std::max(numberOfPoints - 1, 1);
  for (int i = 0; i < segments; ++i) lineColors.push_back(Mix(color1, color2, static_cast<float>(i) / segments));
  line.colors = lineColors;
}

}  // namespace game
