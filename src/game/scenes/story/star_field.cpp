/*
 * Draws two star effects with line renderers. StarField fills a line and a dot renderer once with
 * the same random points and then only turns their parent. StarField2D keeps its stars in starList
 * and dirList, moves them in OnFrame and copies them into its renderers each time.
 * CreateDynamicLines adds a third line for a pad, whose points OnFrame keeps up to date until
 * DestroyDynamicLines. A star has the same index in starList, dirList and the dot's widths and
 * colours, so only sortPointsList may be reordered.
 */
#include "game/scenes/story/star_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"

namespace game {

namespace {

// The screen size that the layout numbers of StarField2D, such as 1495, are measured on.
constexpr engine::Vec2 kReference{1920, 1080};
constexpr int kMostLinks = 5;

engine::Color Grey(float brightness) { return {brightness, brightness, brightness, 1}; }

engine::LineRenderer& MakeLine(engine::SceneObject& parent, const char* name, engine::Polyline::Style style) {
  engine::SceneObject& object = engine::CreateObject(name, &parent);
  // Index 0 puts each new line ahead of its siblings, so a StarLine made after StarDot ends up
  // before it.
  object.SetSiblingIndex(0);
  auto& line = object.Add<engine::LineRenderer>();
  line.style = style;
  return line;
}

// Without a canvas or its frame the reference size is used, which makes both scales 1.
engine::Vec2 ScreenSize() {
  const engine::Canvas* canvas = engine::FindComponent<engine::Canvas>();
  const engine::Frame* frame = canvas ? canvas->Get<engine::Frame>() : nullptr;
  return frame ? frame->Size() : kReference;
}

}  // namespace

void StarField::Describe(engine::Type<StarField>& type) {
  type.Field("lineTexture", &StarField::lineTexture)
      .Field("lineWidth", &StarField::lineWidth)
      .Field("dotTexture", &StarField::dotTexture)
      .Field("dotWidth", &StarField::dotWidth)
      .Field("drawTransform", &StarField::drawTransform)
      .Field("LinePointList", &StarField::LinePointList)
      .Method("CreateStars", &StarField::CreateStars)
      .Method("RandomMove", &StarField::RandomMove);
}

void StarField::OnStart() {
  for (const auto& point : LinePointList) {
    if (point) linePointPosList.push_back(point->Position());
  }
  // Replaces whatever value the field held before.
  NumOfLinePoints = 20;
  engine::SceneObject& parent = drawTransform ? *drawTransform : object();
  line = &MakeLine(parent, "StarLine", engine::Polyline::Style::Continuous);
  dot = &MakeLine(parent, "StarDot", engine::Polyline::Style::Dots);
  for (int i = 0; i < NumOfLinePoints; ++i) {
    const engine::Vec3 point{engine::RandomFloat(-2, 2), engine::RandomFloat(-5, 5), engine::RandomFloat(-1, 2)};
    const float width = engine::RandomFloat(1.5f, 25);
    const engine::Color colour = Grey(0.25f + 0.75f * engine::RandomFloat());
    // Both renderers get identical points, so a dot sits on each joint of the line.
    for (engine::LineRenderer* drawn : {line.Get(), dot.Get()}) {
      drawn->points.push_back(point);
      drawn->widths.push_back(width);
      drawn->colors.push_back(colour);
    }
  }
  // Local points follow their parent, which lets OnFrame turn the whole field by rotating
  // drawTransform alone.
  line->space = dot->space = engine::LineRenderer::Space::Local;
  line->texture = lineTexture;
  line->width = 2;
  dot->texture = dotTexture;
  dot->width = static_cast<float>(dotWidth);
}

void StarField::OnFrame() {
  if (drawTransform) drawTransform->Rotate({0, 5 * engine::DeltaTime(), 0});
}

void StarField2D::Describe(engine::Type<StarField2D>& type) {
  type.Field("NumOfLinePoints", &StarField2D::NumOfLinePoints)
      .Field("canvas", &StarField2D::canvas)
      .Field("lineTexture", &StarField2D::lineTexture)
      .Field("lineWidth", &StarField2D::lineWidth)
      .Field("dotTexture", &StarField2D::dotTexture)
      .Field("dotWidth", &StarField2D::dotWidth)
      .Method("CreateDynamicLines", &StarField2D::CreateDynamicLines)
      .Method("DestroyDynamicLines", &StarField2D::DestroyDynamicLines)
      .Method("FindNighbourPoint", &StarField2D::FindNighbourPoint);
}

engine::SceneObject& StarField2D::Layer() const { return canvas ? *canvas : object(); }

void StarField2D::OnStart() {
  const engine::Vec2 screen = ScreenSize();
  ScaleX = screen.x / kReference.x;
  ScaleY = screen.y / kReference.y;
  // On a 2560 x 1440 screen ScaleX is about 1.333, so the strip runs from about 1993 to 2560.
  rightUIXMin = 1495 * ScaleX;
  rightUIXMax = 1920 * ScaleX;
  rightUIYMin = 0;
  rightUIYMax = 1080 * ScaleY;

  dot = &MakeLine(Layer(), "StarDot", engine::Polyline::Style::Dots);
  dot->space = engine::LineRenderer::Space::Screen;
  dot->texture = dotTexture;
  dot->width = static_cast<float>(dotWidth);
  for (int i = 0; i < NumOfLinePoints; ++i) {
    const engine::Vec2 star{(engine::RandomInt(10, 400) + 1495) * screen.x / 1920,
                            engine::RandomInt(0, 1080) * screen.y / 1080};
    starList.push_back(star);
    sortPointsList.push_back({star, i});
    const engine::Vec2 direction(engine::RandomInt(-10, 10), engine::RandomInt(-10, 10));
    // A draw of (0, 0) has no direction and would become NaN when normalised, so such a star
    // stands still. A pair like (6, 8) becomes (0.6, 0.8), which gives all moving stars the same
    // speed.
    dirList.push_back(glm::length(direction) > 0 ? glm::normalize(direction) : engine::Vec2(0));
    // The upper bound never drops below the lower one, even with a dotWidth under 5.
    dot->widths.push_back(engine::RandomFloat(5, static_cast<float>(std::max(dotWidth, 5))));
    dot->colors.push_back(Grey(0.5f + 0.5f * engine::RandomFloat()));
  }
  line = &MakeLine(Layer(), "StarLine", engine::Polyline::Style::Continuous);
  line->space = engine::LineRenderer::Space::Screen;
  line->texture = lineTexture;
  line->width = static_cast<float>(lineWidth);
  // One entry for each join between neighbouring stars: 50 stars give 49, and one star or none
  // gives no entry.
  for (int i = 0; i + 1 < NumOfLinePoints; ++i) {
    line->widths.push_back(engine::RandomFloat(1, 3));
    line->colors.push_back(Grey(0.5f * engine::RandomFloat()));
  }
  CopyStars(dot.Get());
  CopyStars(line.Get());
}

void StarField2D::CopyStars(engine::LineRenderer* into) const {
  if (!into) return;
  into->points.resize(starList.size());
  for (std::size_t i = 0; i < starList.size(); ++i) into->points[i] = {starList[i], 0};
}

void StarField2D::OnFrame() {
  const bool linked = dynamicLine && currentNameTarget;
  if (linked) {
    const engine::Vec2 mouse = engine::Input::MousePosition();
    // Points come in pairs, the star at the even index and the free end at the odd one, so this
    // moves just the free ends to the mouse.
    for (std::size_t i = 1; i < dynamicLine->points.size(); i += 2) dynamicLine->points[i] = {mouse, 0};
    if (dynamicLine->object().SiblingIndex() != 0) dynamicLine->object().SetSiblingIndex(0);
  }
  const float step = 5 * engine::DeltaTime();
  for (std::size_t i = 0; i < starList.size(); ++i) {
    engine::Vec2& star = starList[i];
    if (star.x <= rightUIXMin || star.x >= rightUIXMax || star.y <= rightUIYMin || star.y >= rightUIYMax) {
      // Both components flip, so (0.6, 0.8) becomes (-0.6, -0.8) and the star turns back instead
      // of glancing off the edge.
      dirList[i] = -dirList[i];
    }
    star += dirList[i] * step;
  }
  if (linked) {
    // Runs after the stars have moved, so links and dots agree within the frame. The links follow
    // the first entries of sortPointsList: another FindNighbourPoint call in the meantime can
    // shift them to other stars.
    for (std::size_t k = 0; 2 * k < dynamicLine->points.size() && k < sortPointsList.size(); ++k) {
      dynamicLine->points[2 * k] = {starList[sortPointsList[k].index], 0};
    }
  }
  CopyStars(dot.Get());
  CopyStars(line.Get());
}

// Adds half the scaled size to the pad's x and takes half of it from y. At the reference size a
// 200 x 100 pad at (600, 500) gives (700, 450); a pad without a frame gives its own position.
engine::Vec2 StarField2D::Corner(const engine::SceneObject& pad) const {
  const engine::Vec2 screen = ScreenSize();
  const engine::Frame* frame = pad.Get<engine::Frame>();
  const engine::Vec2 size = frame ? frame->Size() : engine::Vec2(0);
  const engine::Vec3 at = pad.Position();
  return {at.x + screen.x / kReference.x * size.x * 0.5f, at.y - screen.y / kReference.y * size.y * 0.5f};
}

int StarField2D::FindNighbourPoint(engine::SceneObject* pad) {
  if (!pad || sortPointsList.empty()) return -1;
  const engine::Vec2 corner = Corner(*pad);
  std::stable_sort(sortPointsList.begin(), sortPointsList.end(), [&](const SortPoint& a, const SortPoint& b) {
    // Distances come from starList, because pos still holds the star's place from OnStart.
    return glm::distance(starList[a.index], corner) < glm::distance(starList[b.index], corner);
  });
  return sortPointsList.front().index;
}

void StarField2D::CreateDynamicLines(engine::SceneObject* pad) {
  if (pad == currentNameTarget.Get() && dynamicLine) return;
  DestroyDynamicLines();
  // Has to follow DestroyDynamicLines, which clears the target. A null pad therefore just removes
  // the old line.
  currentNameTarget = pad;
  if (!pad) return;
  const engine::Vec2 corner = Corner(*pad);
  // Called for its sorting; the returned index is not needed.
  FindNighbourPoint(pad);
  dynamicLine = &MakeLine(Layer(), "StarDynamicLine", engine::Polyline::Style::Continuous);
  dynamicLine->space = engine::LineRenderer::Space::Screen;
  dynamicLine->texture = lineTexture;
  dynamicLine->width = static_cast<float>(lineWidth);
  // Only as many links as there are stars.
  const int links = std::min<int>(kMostLinks, static_cast<int>(sortPointsList.size()));
  // One continuous line runs star, corner, star, corner, so a single renderer draws all the links.
  // The corner ends last until OnFrame puts them at the mouse.
  for (int k = 0; k < links; ++k) {
    dynamicLine->points.push_back({starList[sortPointsList[k].index], 0});
    dynamicLine->points.push_back({corner, 0});
  }
}

void StarField2D::DestroyDynamicLines() {
  currentNameTarget = nullptr;
  if (!dynamicLine) return;
  // Removes the whole object that MakeLine created, not just the renderer on it.
  engine::DestroyNow(&dynamicLine->object());
  dynamicLine = nullptr;
}

}  // namespace game
