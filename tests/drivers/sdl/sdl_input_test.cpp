/*
 * Feeds made-up SDL events through a real SdlWindow and checks what the engine's Input reports for
 * keys, text, mouse, touches and pads. Pushed events wait in SDL's queue until the handler the
 * fixture adds to the Devices phase pumps the window, so a test sees their effect only after
 * RunFrames. The constructor leaves both pointers null when no window opens, which is why tests
 * assert the window first.
 */
#include "drivers/sdl/sdl_input.h"

#include <SDL.h>

#include <cstring>

#include "drivers/sdl/sdl_window.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/input/register.h"
#include "support/world_fixture.h"

namespace drivers {
namespace {

using namespace testing_support;
using engine::Input;
using engine::Vec2;

/// A real window of the system's, on a display that shows nothing, fed with made-up events.
class SdlInputTest : public WorldTest {
 protected:
  SdlInputTest() {
    // The hint must be in place before the window opens, since SDL picks its video driver when
    // video starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The window on that display never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::string error;
    window = SdlWindow::Open({"Test", true, glm::ivec2(640, 360)}, error);
    if (!window) return;
    input = std::make_unique<SdlInput>(*window);
    engine::InstallInput(world);
    world.Every(engine::Phase::Devices, [this] { window->PumpEvents(); });
  }
  // Hints hold for the whole process, so a later test would otherwise inherit the offscreen
  // driver.
  ~SdlInputTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Key(SDL_Keycode code, bool down) {
    SDL_Event event{.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP)};
    event.key.keysym.sym = code;
    Push(event);
  }
  // SDL gives touch positions as fractions of the window with y down, so x = 0.25 is pixel 160 of
  // 640.
  static void Finger(SDL_FingerID id, float x, float y, Uint32 type) {
    SDL_Event event{.type = type};
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  }

  std::unique_ptr<SdlWindow> window;
  // Built on the window and declared after it, so it is destroyed first.
  std::unique_ptr<SdlInput> input;
};

TEST_F(SdlInputTest, KeysAndTextArriveAsTheEngineNamesThem) {
  ASSERT_TRUE(window);
  for (const auto& [code, key] : {std::pair(SDLK_a, engine::Key::A),
                                  {SDLK_7, engine::Key::Digit7},
                                  {SDLK_KP_ENTER, engine::Key::Return},
                                  {SDLK_LSHIFT, engine::Key::LeftShift},
                                  {SDLK_F11, engine::Key::F11},
                                  {SDLK_CAPSLOCK, engine::Key::Other}}) {
    // Press and release go into separate frames, so each check sees one change by itself.
    Key(code, true);
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(key)) << SDL_GetKeyName(code);
    Key(code, false);
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(key)) << SDL_GetKeyName(code);
  }
  SDL_Event typed{.type = SDL_TEXTINPUT};
  std::strcpy(typed.text.text, "林a");
  Push(typed);
  RunFrames();
  // Both characters came in one text event and must stay together as one keystroke.
  ASSERT_EQ(engine::TheInput().keystrokes.size(), 1u);
  EXPECT_EQ(engine::TheInput().keystrokes[0].text, "林a");
}

TEST_F(SdlInputTest, TheMouseIsPlacedWithYUpAndTheFirstFingerIsTheMouse) {
  ASSERT_TRUE(window);
  SDL_Event press{.type = SDL_MOUSEBUTTONDOWN};
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 40;
  Push(press);
  RunFrames();
  EXPECT_TRUE(Input::WasPressed(engine::MouseButton::Left));
  // The position is the middle of the pixel: 100 becomes 100.5, and row 40 from the top becomes
  // 360 - 40.5 = 319.5 from the bottom.
  EXPECT_NEAR(Input::MousePosition().x, 100.5f, 0.01f);
  EXPECT_NEAR(Input::MousePosition().y, 360 - 40.5f, 0.01f);
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  Push(release);
  // The button has to be up before the touches start, or the IsHeld check below would pass without
  // any finger.
  RunFrames(2);

  // Two fingers: the first works the mouse, the second is finger 1, and a new first finger is 0 again.
  Finger(71, 0.25f, 0.25f, SDL_FINGERDOWN);
  Finger(72, 0.75f, 0.5f, SDL_FINGERDOWN);
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].finger, 0);
  // 0.25 * 640 = 160 across, and (1 - 0.25) * 360 = 270 up.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(160, 270));
  EXPECT_EQ(Input::Touches()[1].finger, 1);
  EXPECT_TRUE(Input::IsHeld(engine::MouseButton::Left));
  Finger(71, 0.25f, 0.25f, SDL_FINGERUP);
  RunFrames(2);
  Finger(73, 0.5f, 0.5f, SDL_FINGERDOWN);
  RunFrames();
  // Finger 72 is still down, so the new finger takes the freed number 0 beside it and is listed
  // first.
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].finger, 0);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(320, 180));
}

TEST_F(SdlInputTest, APadIsAnnouncedAndItsSticksPointUp) {
  ASSERT_TRUE(window);
  std::vector<std::string> attached;
  Input::PadAttached().Add(
      engine::Callback<const std::string&>::Outliving([&](const std::string& name) { attached.push_back(name); }));
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // Setting a virtual axis or button needs an open joystick, so the test holds a handle of its
  // own.
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  RunFrames(2);
  ASSERT_EQ(attached.size(), 1u);
  EXPECT_EQ(Input::PadNames(), attached);

  // SDL's axis points down, so its lowest value is fully up. The result must be 1 exactly:
  // dividing by 32767 alone would give 1.00003 and fail.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickUpdate();
  RunFrames(2);
  EXPECT_FLOAT_EQ(Input::LeftStick().y, 1);
  EXPECT_TRUE(Input::IsHeld(engine::PadControl::LeftStickUp));
  EXPECT_TRUE(Input::IsHeld(engine::PadControl::South));

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  RunFrames(2);
  EXPECT_TRUE(Input::PadNames().empty());
}

}  // namespace
}  // namespace drivers
