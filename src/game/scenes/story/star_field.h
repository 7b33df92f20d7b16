#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

namespace game {

/// A slowly turning field of stars joined by a line.
class StarField final : public engine::Component {
 public:
  static void Describe(engine::Type<StarField>& type);
  void OnStart() override;
  void OnFrame() override;
  void CreateStars() {}
  void RandomMove() {}

  engine::Ref<engine::Texture> lineTexture;
  int lineWidth = 2;
  engine::Ref<engine::Texture> dotTexture;
  int dotWidth = 8;
  engine::Ref<engine::SceneObject> drawTransform;
  std::vector<engine::Ref<engine::SceneObject>> LinePointList;
  std::vector<engine::Vec3> linePointPosList;
  int NumOfLinePoints = 20;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::LineRenderer> dot;
};

/// Stars drifting in the right part of a level screen; while a name pad is open, the nearest ones link to it.
class StarField2D final : public engine::Component {
 public:
  struct SortPoint {
    engine::Vec2 pos{0};
    int index = 0;
  };

  static void Describe(engine::Type<StarField2D>& type);
  void OnStart() override;
  void OnFrame() override;

  /// Links the nearest stars, at most five, to the pad's corner. The same pad again keeps the line.
  void CreateDynamicLines(engine::SceneObject* pad);
  void DestroyDynamicLines();
  /// Sorts the stars by their distance to the pad's corner and returns the nearest one's index, or -1.
  int FindNighbourPoint(engine::SceneObject* pad);

  int NumOfLinePoints = 50;
  engine::Ref<engine::SceneObject> canvas;
  engine::Ref<engine::Texture> lineTexture;
  int lineWidth = 2;
  engine::Ref<engine::Texture> dotTexture;
  int dotWidth = 12;
  std::vector<engine::Vec2> starList;
  std::vector<engine::Vec2> dirList;
  engine::Ref<engine::LineRenderer> dynamicLine;
  engine::Ref<engine::LineRenderer> dot;
  engine::Ref<engine::LineRenderer> line;
  float ScaleX = 1;
  float ScaleY = 1;
  float rightUIXMin = 1495;
  float rightUIXMax = 1920;
  float rightUIYMin = 0;
  float rightUIYMax = 1080;
  std::vector<SortPoint> sortPointsList;
  engine::Ref<engine::SceneObject> currentNameTarget;

 private:
  engine::Vec2 Corner(const engine::SceneObject& pad) const;
  engine::SceneObject& Layer() const;
  void CopyStars(engine::LineRenderer* into) const;
};

/// Placeholders for the star pictures, which need no behaviour.
class Star final : public engine::Component {
 public:
  static void Describe(engine::Type<Star>&) {}
};
class StarDrawing final : public engine::Component {
 public:
  static void Describe(engine::Type<StarDrawing>&) {}
};

}  // namespace game
