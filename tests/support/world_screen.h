#pragma once

#include "engine/core/math.h"
#include "support/world_fixture.h"

namespace testing_support {

/// A world with a 1920x1080 off-screen window, input and the UI, but no sound. The pointer steps feed input as the
/// mouse would and run the frames it takes.
class ScreenTest : public WorldTest {
 protected:
  ScreenTest() : ScreenTest(std::string()) {}
  /// With a built content folder.
  explicit ScreenTest(const std::string& content_folder);

  void Resize(glm::ivec2 size);
  void MoveTo(engine::Vec2 point);
  void Press(engine::Vec2 point);
  void Release();
  void Click(engine::Vec2 point);
  /// The middle of the object's rectangle on screen.
  engine::Vec2 CenterOf(const engine::SceneObject& object) const;
  void Click(const engine::SceneObject& object) { Click(CenterOf(object)); }
};

}  // namespace testing_support
