/*
 * Gives level-screen tests a world with the needed types registered, and an input device driven by
 * plain fields. A test writes a field, and the matching override reports it whenever the game
 * asks; nothing here changes a field by itself.
 */
#pragma once

#include <string>

#include "game/input/devices/input_interface.h"
#include "game/input/register.h"
#include "game/naming/register.h"
#include "game/screens/register.h"
#include "support/framework_fixture.h"

namespace testing_support {

/// A bare world that knows the components of the level screen, its naming panels and its input.
class LevelScreenTest : public FrameworkTest {
 protected:
  LevelScreenTest() : LevelScreenTest(std::string()) {}
  explicit LevelScreenTest(const std::string& content_folder) : FrameworkTest(content_folder) {
    game::RegisterScreensTypes(world.types);
    game::RegisterNamingTypes(world.types);
    game::RegisterInputTypes(world.types);
  }
};

/// A device whose controls a test sets by hand.
struct FakeInput final : game::InputInterface {
  bool system_menu() const override { return menu; }
  bool cancel() const override { return back; }
  bool submit() const override { return ok; }
  // The trailing underscore is needed because `delete` is a C++ keyword.
  bool delete_() const override { return erase; }
  bool answer_menu() const override { return answers; }
  bool play_and_pause() const override { return play; }
  bool replay() const override { return again; }
  float fast_forward() const override { return forward; }
  float fast_backward() const override { return backward; }
  // Volume, tab and the right stick have no field behind them, so they always read as idle.
  bool volume_up() const override { return false; }
  bool volume_down() const override { return false; }
  engine::Vec2 direction() const override { return pad; }
  engine::Vec2 leftstick() const override { return stick; }
  engine::Vec2 rightstick() const override { return engine::Vec2(0); }
  bool actor_button() const override { return act; }
  bool tab() const override { return false; }
  bool right_stick_btn() const override { return false; }

  // A value lasts until the test changes it: after `ok = true`, submit() stays true over any
  // number of frames until `ok = false`.
  bool menu = false, back = false, ok = false, erase = false, answers = false, play = false, again = false, act = false;
  float forward = 0, backward = 0;
  engine::Vec2 pad{0}, stick{0};
};

}  // namespace testing_support
