/*
 * Feeds key and pad states to the engine and checks what the keyboard, DualShock and Switch
 * devices make of them. A fed state reaches the devices after a frame has run; the pads then need
 * OnFrame or Update to copy it, while the keyboard is read directly. Some tests fill the button
 * states by hand instead, which tests the mapping alone without the engine's control names. The
 * last test covers the pad hint components, which switch themselves or their icons off.
 */
#include "game/input/devices/devices.h"
#include "engine/input/input_feed.h"
#include "engine/input/register.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "game/input/devices/controller_tips.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using engine::Key;
using engine::Vec2;
using namespace testing_support;

class DevicesTest : public LevelScreenTest {
 protected:
  DevicesTest() { engine::InstallInput(world); }

  /// Holds the keys, lets them arrive and reads the device.
  Vec2 Held(std::initializer_list<Key> keys, Vec2 (KeyboardInput::*read)() const) {
    // The keys stay held while the device is read and are released afterwards. The extra frames
    // let the release arrive, so the next case starts from rest.
    for (const Key key : keys) engine::InputFeed::SetHeld(key, true);
    RunFrames(1);
    const Vec2 value = (keyboard.*read)();
    for (const Key key : keys) engine::InputFeed::SetHeld(key, false);
    RunFrames(2);
    return value;
  }

  KeyboardInput keyboard;
};

TEST_F(DevicesTest, KeyboardVectorsLetOneKeyOfEachPairWinAndAreNotNormalised) {
  struct Case {
    std::initializer_list<Key> keys;
    Vec2 (KeyboardInput::*read)() const;
    Vec2 expected;
  };
  // In a pair of opposite keys one has priority instead of the two cancelling out: A beats D, W
  // beats S, Up beats Down. direction counts down as positive, so D with S gives (1, 1), while
  // both sticks count up as positive. Diagonals keep the length of about 1.41.
  const Case cases[] = {
      {{Key::A, Key::D}, &KeyboardInput::direction, {-1, 0}},
      {{Key::W, Key::S}, &KeyboardInput::direction, {0, -1}},
      {{Key::A, Key::W}, &KeyboardInput::direction, {-1, -1}},
      {{Key::D, Key::S}, &KeyboardInput::direction, {1, 1}},
      {{Key::Up, Key::Down}, &KeyboardInput::leftstick, {0, 1}},
      {{Key::Left, Key::Right}, &KeyboardInput::leftstick, {-1, 0}},
      {{Key::Down, Key::Right}, &KeyboardInput::leftstick, {1, -1}},
      {{Key::Delete, Key::Home}, &KeyboardInput::rightstick, {-1, 1}},
      {{Key::PageDown, Key::End}, &KeyboardInput::rightstick, {1, -1}},
  };
  for (const Case& item : cases) {
    const Vec2 value = Held(item.keys, item.read);
    // The loop variable is a reference into the array, so its address minus the start is the index
    // of the case.
    EXPECT_EQ(value, item.expected) << "case " << (&item - cases);
  }
}

TEST_F(DevicesTest, KeyboardButtonsCountOnlyTheFrameOfThePressWhileSpeedsLastAsLongAsTheKey) {
  engine::InputFeed::SetHeld(Key::Z, true);
  engine::InputFeed::SetHeld(Key::M, true);
  RunFrames(1);
  EXPECT_TRUE(keyboard.submit());
  EXPECT_EQ(keyboard.fast_forward(), 1.f);
  EXPECT_EQ(keyboard.fast_backward(), 0.f);
  // A second frame with the keys still held separates the two kinds: submit is true for the frame
  // of the press alone, the speed stays at 1.
  RunFrames(1);
  EXPECT_FALSE(keyboard.submit()) << "still held, but pressed a frame ago";
  EXPECT_EQ(keyboard.fast_forward(), 1.f);
}

TEST_F(DevicesTest, ThePadPiecesReadNamedControlsTurnUpDownAndNormaliseTheDirection) {
  InputUtils::Stick stick;
  stick.horizontal_name = "Horizontal";
  stick.vertical_name = "Vertical";
  InputUtils::ButtonState button{"Submit"};
  engine::InputFeed::SetHeld(Key::D, true);
  engine::InputFeed::SetHeld(Key::S, true);
  engine::InputFeed::SetHeld(Key::Return, true);
  RunFrames(1);
  // The stick turns the vertical axis over, so S, which is negative on the named axis, gives +1.
  // The direction (1, 1) is divided by its length 1.4142, hence 0.7071.
  stick.Update();
  button.Update();
  EXPECT_EQ(stick.raw, Vec2(1, 1)) << "down on the named axis is up here";
  EXPECT_NEAR(stick.dir.x, 0.7071f, 1e-4f);
  EXPECT_NEAR(stick.dir.y, 0.7071f, 1e-4f);
  EXPECT_TRUE(button.state && button.down && !button.up);

  engine::InputFeed::SetHeld(Key::D, false);
  engine::InputFeed::SetHeld(Key::S, false);
  engine::InputFeed::SetHeld(Key::Return, false);
  // The frame after the release is the one in which up is true. The stick now reads (0, 0), whose
  // length is zero, so the direction must be set to zero without dividing.
  RunFrames(1);
  stick.Update();
  button.Update();
  EXPECT_EQ(stick.dir, Vec2(0)) << "a stick at rest has no direction";
  EXPECT_TRUE(!button.state && !button.down && button.up);
}

/// Sets a named button as if the pad's refresh had read it.
void Set(InputUtils::ButtonState& button, bool held, bool pressed) {
  button.state = held;
  button.down = pressed;
  button.up = false;
}

TEST_F(DevicesTest, TheDualShockSwapsConfirmAndBackWithItsAssignment) {
  PS4DualShockInput pad;
  // The pad is optional and has to be created before its buttons can be set. Without an OnFrame
  // call, nothing overwrites the states set by hand.
  pad.joystick_1.emplace(1);
  Set(pad.joystick_1->circle, true, false);
  EXPECT_TRUE(pad.submit()) << "Circle confirms by default and reports while held";
  EXPECT_FALSE(pad.actor_button()) << "acting needs the press itself";
  EXPECT_FALSE(pad.cancel());

  // With 1, Cross confirms and Circle goes back. Circle is still held from above, so the same
  // button now answers cancel instead of submit.
  pad.enter_button_assign = 1;
  EXPECT_FALSE(pad.submit());
  EXPECT_TRUE(pad.cancel()) << "with the assignment Circle goes back";
  Set(pad.joystick_1->cross, true, true);
  EXPECT_TRUE(pad.submit());
  EXPECT_TRUE(pad.actor_button());
}

TEST_F(DevicesTest, PadsPlayOnReleaseAndTabWithBothShoulders) {
  PS4DualShockInput dualshock;
  dualshock.joystick_1.emplace(1);
  // A release as the refresh would report it: up is true and state is false. Play reacts to that,
  // while tab needs L1 and R1 held together.
  dualshock.joystick_1->L1.up = true;
  EXPECT_TRUE(dualshock.play_and_pause());
  EXPECT_FALSE(dualshock.tab());
  dualshock.joystick_1->L1.state = dualshock.joystick_1->R1.state = true;
  EXPECT_TRUE(dualshock.tab());

  SwitchInput nx;
  // ZR is a button with no travel to measure, so holding it gives the fixed speed 0.7.
  nx.ZR.state = true;
  EXPECT_EQ(nx.fast_forward(), 0.7f);
  EXPECT_EQ(nx.fast_backward(), 0.f);
  nx.R.up = true;
  EXPECT_TRUE(nx.replay());
}

TEST_F(DevicesTest, PadNamesFollowThePadNumber) {
  // The number given here goes into the button and axis names, so pad 2 asks for Cross_2 and for
  // the axes of joystick 2. The Switch names carry no pad number.
  const PS4DualShockInput::Joystick second(2);
  EXPECT_EQ(second.CROSS().buttonname, "Cross_2");
  EXPECT_EQ(second.PAD_BUTTON().buttonname, "TouchPad_2");
  EXPECT_EQ(second.OPTIONS().buttonname, "Options_2");
  EXPECT_EQ(second.direction.horizontal_name, "joystick 2 analog 5");
  EXPECT_EQ(second.rightstick.vertical_name, "joystick 2 analog 4");
  EXPECT_EQ(second.L2Name, "joystick 2 analog 7");
  EXPECT_EQ(second.R2Name, "joystick 2 analog 2");
  const SwitchInput nx;
  EXPECT_EQ(nx.B.buttonname, "joystick button 0");
  EXPECT_EQ(nx.ZR.buttonname, "joystick button 11");
}

TEST_F(DevicesTest, ARealPadReachesBothPadDevicesWithTheirOwnUpAndDown) {
  engine::InputFeed::AttachPad("Pad");
  engine::InputFeed::SetPad(engine::PadControl::DPadUp, 1);
  engine::InputFeed::SetPad(engine::PadControl::LeftStickY, 0.6f);
  engine::InputFeed::SetPad(engine::PadControl::RightStickX, -0.5f);
  engine::InputFeed::SetPad(engine::PadControl::RightTrigger, 1);
  // One physical button, the lowest on the face, is read as B by the Switch device and as Cross by
  // the DualShock, although they ask for it by different names.
  engine::InputFeed::SetHeld(engine::PadControl::South, true);
  RunFrames(1);

  SwitchInput nx;
  // OnFrame copies the state of the current frame, so it comes after RunFrames. Both devices read
  // the same frame, with no new one in between.
  nx.OnFrame();
  EXPECT_EQ(nx.direction(), Vec2(0, -1)) << "the d-pad counts up as negative";
  EXPECT_NEAR(nx.leftstick().y, 0.6f, 1e-6f) << "a stick counts up as positive";
  EXPECT_NEAR(nx.rightstick().x, -0.5f, 1e-6f);
  EXPECT_TRUE(nx.B.state && nx.B.down) << "B is the lowest face button";
  EXPECT_TRUE(nx.ZR.state);

  PS4DualShockInput dualshock;
  dualshock.joystick_1.emplace(1);
  dualshock.OnFrame();
  EXPECT_EQ(dualshock.direction(), Vec2(0, -1));
  EXPECT_NEAR(dualshock.leftstick().y, 0.6f, 1e-6f);
  EXPECT_TRUE(dualshock.joystick_1->cross.state);
  EXPECT_EQ(dualshock.joystick_1->R2, 1.f);
  // The controls are looked up by name, and an unknown name would be logged. A count of zero shows
  // that the names used by both devices exist.
  EXPECT_EQ(Logged("There is no input axis or button"), 0);
}

TEST_F(DevicesTest, PadHintsEndSwitchedOff) {
  engine::SceneObject& banner = engine::CreateObject("Banner");
  // The banner switches its object off as soon as it is enabled, so the effect shows without
  // running a frame. Switching it on again has the same result.
  banner.Add<ControllerTipBannerComponent>();
  EXPECT_FALSE(banner.IsActiveSelf()) << "switched off as soon as it is shown";
  banner.SetActive(true);
  EXPECT_FALSE(banner.IsActiveSelf());

  engine::SceneObject& tip = engine::CreateObject("Tip");
  auto& image = tip.Add<engine::Image>();
  auto& tip_ui = tip.Add<ControllerTipUI>();

  engine::SceneObject& holder = engine::CreateObject("Holder");
  // SeekIconObject("PS4") finds this child by the name Icon_PS4. There is no Icon_Switch, so the
  // search for "Switch" gives null.
  engine::SceneObject& ps4 = engine::CreateObject("Icon_PS4", &holder);
  ps4.Add<engine::Frame>();
  engine::SceneObject& origin = engine::CreateObject("Origin");
  auto& hide = holder.Add<SwitchOrPS4HideObject>();
  hide.m_PS4 = &ps4;
  hide.OriginObj = &origin;

  engine::SceneObject& button = engine::CreateObject("Button");
  engine::SceneObject& key_icon = engine::CreateObject("KeyIcon", &button);
  button.Add<SwitchOrPS4KeyIcon>();
  engine::SceneObject& bare = engine::CreateObject("Bare");
  bare.Add<SwitchOrPS4KeyIcon>();

  // The tip, the icon holder and the key icons do their work in this frame, so they are checked
  // after it. The tip finds the image on its own object and disables it along with itself.
  RunFrames(1);
  EXPECT_EQ(tip_ui.controllerImage.Get(), &image);
  EXPECT_FALSE(image.IsEnabled());
  EXPECT_FALSE(tip_ui.IsEnabled());
  EXPECT_FALSE(ps4.IsActiveSelf());
  EXPECT_EQ(ps4.Get<engine::Frame>()->Size(), Vec2(48, 48));
  EXPECT_FALSE(origin.IsActiveSelf());
  EXPECT_EQ(hide.SeekIconObject("PS4"), &ps4);
  EXPECT_EQ(hide.SeekIconObject("Switch"), nullptr);
  EXPECT_FALSE(key_icon.IsActiveSelf());
  EXPECT_TRUE(button.IsActiveSelf());
  EXPECT_TRUE(bare.IsActiveSelf()) << "without a KeyIcon child nothing is hidden";
}

}  // namespace
}  // namespace game
