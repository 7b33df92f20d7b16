/*
 * Feeds made-up key, mouse and pad changes into the input system and checks what a game reads from
 * it frame by frame. Changes given to InputFeed are seen through Input only once RunFrames has
 * run, so the tests feed first, run frames and then ask. The later tests build on this with named
 * controls, actions whose bindings are kept as text, and a direction that repeats while it is
 * held.
 */
#include "engine/input/input.h"
#include "engine/input/action_set.h"
#include "engine/input/filtered_direction.h"
#include "engine/input/input_feed.h"
#include "engine/input/register.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;

class InputTest : public WorldTest {
 protected:
  InputTest() { InstallInput(world); }
};

/// What a source did in each of a few frames: "P" pressed, "H" held, "R" released, "." at rest.
std::string History(InputSource source, int frames) {
  std::string history;
  for (int frame = 0; frame < frames; ++frame) {
    RunFrames();
    // Each frame gets one letter, so a press or release is asked for before the held state and
    // wins over it.
    history += Input::WasPressed(source) ? 'P' : Input::WasReleased(source) ? 'R' : Input::IsHeld(source) ? 'H' : '.';
  }
  return history;
}

TEST_F(InputTest, NoChangeIsTooShortToBeSeenAndOrderIsKept) {
  // A tap is a press and a release together, yet they show in two successive frames.
  InputFeed::Tap(Key::Space);
  EXPECT_EQ(History(Key::Space, 3), "PR.");

  // The second change of the mouse button waits a frame, and the move after it waits with it.
  InputFeed::MoveMouseTo({10, 10});
  InputFeed::SetHeld(MouseButton::Left, true);
  InputFeed::SetHeld(MouseButton::Left, false);
  InputFeed::MoveMouseTo({50, 10});
  RunFrames();
  EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
  RunFrames();
  EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(50, 10));
  // The delta covers this frame alone: 50 - 10 = 40.
  EXPECT_EQ(Input::MouseDelta(), Vec2(40, 0));
}

TEST_F(InputTest, PadSticksAreAlsoTheirHalvesAndPadsAnnounceThemselves) {
  std::vector<std::string> attached;
  // Added before the pad is attached, so that the list hears of it.
  Input::PadAttached().Add(
      Callback<const std::string&>::Outliving([&](const std::string& name) { attached.push_back(name); }));
  InputFeed::AttachPad("Left Pad");
  // The whole axis is fed and its halves are read: -0.8 gives 0.8 on the left half and 0 on the
  // right. The next line goes the other way, from a half to its axis.
  InputFeed::SetPad(PadControl::LeftStickX, -0.8f);
  InputFeed::SetPad(PadControl::RightStickUp, 0.3f);
  RunFrames();
  EXPECT_EQ(attached, std::vector<std::string>{"Left Pad"});
  EXPECT_EQ(Input::PadNames(), std::vector<std::string>{"Left Pad"});
  EXPECT_FLOAT_EQ(Input::Amount(PadControl::LeftStickLeft), 0.8f);
  EXPECT_FLOAT_EQ(Input::Amount(PadControl::LeftStickRight), 0);
  EXPECT_TRUE(Input::WasPressed(PadControl::LeftStickLeft));
  EXPECT_FLOAT_EQ(Input::Amount(PadControl::RightStickY), 0.3f);
  // A push of 0.3 has an amount but is too weak to count as held, while 0.8 counts as pressed.
  EXPECT_FALSE(Input::IsHeld(PadControl::RightStickUp));
  EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), -0.8f);
  EXPECT_FALSE(Input::WasAnyKeyPressed());

  InputFeed::Tap(PadControl::South);
  RunFrames();
  EXPECT_TRUE(Input::WasAnyPadButtonPressed());
  EXPECT_TRUE(Input::WasButtonPressed("Submit"));
}

TEST_F(InputTest, NamedControlsReadKeysAndAnUnknownNameIsReportedOnce) {
  InputFeed::SetHeld(Key::D, true);
  InputFeed::SetHeld(Key::Escape, true);
  RunFrames();
  EXPECT_EQ(Input::Axis("Horizontal"), 1);
  EXPECT_EQ(Input::Axis("Vertical"), 0);
  EXPECT_TRUE(Input::WasButtonPressed("Cancel"));
  EXPECT_FALSE(Input::IsButtonHeld("Fire1"));
  // An unknown axis reads as 0 each time, but only the first ask is logged.
  for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(Input::Axis("Reload"), 0);
  EXPECT_EQ(Logged("Reload"), 1);
}

TEST_F(InputTest, ControlsAreNamedInAnyCase) {
  EXPECT_EQ(ParseKey("space"), Key::Space);
  EXPECT_EQ(ParseKey("7"), Key::Digit7);
  EXPECT_EQ(ParseKey("Nothing"), std::nullopt);
  EXPECT_EQ(ParseSource("pad.start"), InputSource(PadControl::Start));
  EXPECT_EQ(ParseSource("Mouse.Right"), InputSource(MouseButton::Right));
  // A source needs its device in front, as in "Key.Space"; the bare name is understood by ParseKey
  // alone.
  EXPECT_EQ(ParseSource("Space"), std::nullopt);
  EXPECT_EQ(SourceName(Key::LeftShift), "Key.LeftShift");
}

class Actions : public ActionSet {
 public:
  Action& play = Add("Play");
  Action& left = Add("Move Left");
  Action& right = Add("Move Right");
  Action& down = Add("Move Down");
  Action& up = Add("Move Up");
  // Must stay below the four actions: members are initialised in the order of declaration, and
  // this one is built from them.
  TwoAxisAction move{left, right, down, up};
};

TEST_F(InputTest, BindingsAreSavedAndLoadedAsText) {
  Actions actions;
  // Loading drops the second Key.Space, Key.None, the unknown Key.Wobble, the action Jump that the
  // set lacks, and the entry without "=". Saving writes the actions in the order they were added,
  // with nothing after "=" for those without bindings.
  actions.LoadBindings(
      "Play=Pad.Start,Key.Space,Key.Space,Key.None;Move Left=Key.A,Pad.LeftStickLeft,Key.Wobble;Jump=Key.J;Nonsense");
  EXPECT_EQ(actions.SaveBindings(),
            "Play=Pad.Start,Key.Space;Move Left=Key.A,Pad.LeftStickLeft;Move Right=;Move Down=;Move Up=");

  actions.up.AddBinding(Key::W);
  actions.right.AddBinding(Key::D);
  InputFeed::SetHeld(Key::W, true);
  InputFeed::SetHeld(Key::D, true);
  InputFeed::Tap(Key::Space);
  RunFrames();
  EXPECT_TRUE(actions.play.WasPressed());
  // Up and right together are scaled to length 1, not 1.41, which leaves about 0.707 on each axis.
  EXPECT_NEAR(glm::length(actions.move.Direction()), 1, 1e-5f);
  EXPECT_GT(actions.move.X(), 0.7f);
  RunFrames();
  EXPECT_TRUE(actions.play.WasReleased());
  // Both keys are still held, yet the direction reads zero at once.
  actions.move.ClearState();
  EXPECT_EQ(actions.move.Direction(), Vec2(0));
}

TEST_F(InputTest, AFilteredDirectionRepeatsAfterAPause) {
  FilteredDirection direction;
  std::string seen;
  for (int frame = 0; frame < 50; ++frame) {
    RunFrames();
    // At 60 frames a second the repeats come about 30, 36 and 42 frames after the press; the push
    // ends at frame 45, before a fourth.
    direction.Feed({0, frame < 45 ? 0.9f : 0}, 1 / 60.0f);
    // A second feed in the same frame, too weak to count, must neither press right nor let go of
    // up, which would show as another P.
    direction.Feed({0.2f, 0}, 1 / 60.0f);
    if (direction.up.WasPressed()) seen += 'P';
    if (direction.up.WasRepeated()) seen += 'r';
    if (direction.right.IsHeld()) seen += '!';
  }
  // Pressed, then after half a second every tenth of a second, while a weak push is no push at all.
  EXPECT_EQ(seen, "Prrr");
}

}  // namespace
}  // namespace engine
