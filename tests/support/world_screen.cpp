/*
 * Simulates a window and a mouse for UI tests. Each pointer step changes the input feed and then
 * runs a frame, so its effect can be checked as soon as the call returns.
 */
#include "support/world_screen.h"

#include "drivers/headless/headless_window.h"
#include "engine/input/input_feed.h"
#include "engine/input/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/ui/frame.h"
#include "engine/ui/register.h"

namespace testing_support {

ScreenTest::ScreenTest(const std::string& content_folder) : WorldTest(content_folder) {
  engine::RegisterRenderTypes(world.types);
  engine::RegisterUiTypes(world.types);
  engine::RegisterPhysicsTypes(world.types);
  engine::InstallPhysics(world);
  engine::InstallInput(world);
  engine::InstallUi(world);
  drivers::InstallHeadlessRendering(world);
}

void ScreenTest::Resize(glm::ivec2 size) {
  drivers::InstallHeadlessRendering(world, size);
  RunFrames();
}

void ScreenTest::MoveTo(engine::Vec2 point) {
  engine::InputFeed::MoveMouseTo(point);
  RunFrames();
}

void ScreenTest::Press(engine::Vec2 point) {
  engine::InputFeed::MoveMouseTo(point);
  engine::InputFeed::SetHeld(engine::MouseButton::Left, true);
  RunFrames();
}

// The pointer stays where it was last put, so a Press, MoveTo and Release make a drag.
void ScreenTest::Release() {
  engine::InputFeed::SetHeld(engine::MouseButton::Left, false);
  RunFrames();
}

// Press and Release each run a frame, so the button goes down and up in different frames.
void ScreenTest::Click(engine::Vec2 point) {
  Press(point);
  Release();
}

engine::Vec2 ScreenTest::CenterOf(const engine::SceneObject& object) const {
  const engine::Frame* frame = object.Get<engine::Frame>();
  // An object without a Frame gives (-1, -1), a point outside the window, so clicking such an
  // object lands off screen.
  return frame ? frame->ScreenCenter() : engine::Vec2(-1);
}

}  // namespace testing_support
