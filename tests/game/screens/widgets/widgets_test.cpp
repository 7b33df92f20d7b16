/*
 * Drives small screen components one at a time, each on a bare object, and checks what they leave
 * behind: counted actions, recorded steps, moved corners, text and colour. Time passes only when a
 * test runs frames or seconds, so input set through the feed and timed effects take hold at known
 * points. Several tests build on the state of their own earlier lines, so the order of the lines
 * within them matters.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/register.h"
#include "engine/input/input_feed.h"
#include "engine/input/register.h"
#include "engine/ui/text.h"
#include "game/framework/localization/localization_manager.h"
#include "game/screens/widgets/small_widgets.h"
#include "game/screens/widgets/timed_actions.h"
#include "game/screens/widgets/ui_press_any_key_component.h"
#include "game/screens/widgets/ui_text_localization_component.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using engine::Key;
using namespace testing_support;

class WidgetsTest : public LevelScreenTest {
 protected:
  // Input and animation are installed here for the tests that hold keys or play a clip.
  WidgetsTest() {
    engine::InstallInput(world);
    engine::InstallAnimation(world);
  }
};

/// Counts the runs of the actions it hands out.
struct Counter final : engine::Component {
  // The two actions add different amounts, so the total tells which of them ran.
  void Once() { ++runs; }
  void Twice() { runs += 2; }
  int runs = 0;
};

TEST_F(WidgetsTest, AnyKeyRunsEveryActionButNotInTheFramesThatEscapeChanges) {
  engine::SceneObject& owner = engine::CreateObject("Movie");
  auto& wait = owner.Add<UIPressAnyKeyComponent>();
  auto& counter = owner.Add<Counter>();
  RunFrames(1);
  EXPECT_FALSE(wait.WaitKey()) << "nothing registered, nothing held";

  engine::InputFeed::SetHeld(Key::Space, true);
  RunFrames(1);
  EXPECT_FALSE(wait.WaitKey()) << "a key without actions";
  // Both actions stay registered, and one successful WaitKey runs the two at once: 1 + 2 = 3.
  wait.StartToWait({&counter, &Counter::Once});
  wait.StartToWait({&counter, &Counter::Twice});
  EXPECT_TRUE(wait.WaitKey());
  EXPECT_EQ(counter.runs, 3);
  engine::InputFeed::SetHeld(Key::Space, false);
  RunFrames(2);
  EXPECT_FALSE(wait.WaitKey());

  engine::InputFeed::SetHeld(Key::Escape, true);
  RunFrames(1);
  EXPECT_FALSE(wait.WaitKey()) << "Escape went down this frame";
  RunFrames(1);
  EXPECT_TRUE(wait.WaitKey()) << "an Escape still held counts as any key";
  // The actions are not used up by running: the second success adds another 3, and the refused
  // calls in between added nothing.
  EXPECT_EQ(counter.runs, 6);
  engine::InputFeed::SetHeld(Key::Escape, false);
  // Both keys change in the same frame. Space alone would count, so the refusal below comes from
  // the change of Escape.
  engine::InputFeed::SetHeld(Key::Space, true);
  RunFrames(1);
  EXPECT_FALSE(wait.WaitKey()) << "Escape went up this frame, though Space is held";
}

/// Records the order of the two steps of a timed action.
struct Recorder final : UIBaseActionPlayComponent {
  // Each override appends a word, so the string keeps the order of the calls as well as their
  // number.
  void _FixedUpdateCallBack() override { steps += "step "; }
  void _PlayFinished() override { steps += "end "; }
  std::string steps;
};

TEST_F(WidgetsTest, ATimedActionOfNoLengthEndsInItsFirstStepThenStepsOnce) {
  auto& action = engine::CreateObject("Action").Add<Recorder>();
  RunSeconds(0.1);
  EXPECT_EQ(action.steps, "") << "idle until started";
  action.StartPlay();
  RunSeconds(0.1);
  // The finish is called before the step callback within the same physics step, so the step that
  // ends the action still gets its callback.
  EXPECT_EQ(action.steps, "end step ");

  // The elapsed time goes 0.02, 0.04, 0.06, so the third step is the first to reach 0.05. It ends
  // the action and then makes its own callback, and the rest of the 0.2 s adds nothing.
  action.TimeForMoving = 0.05f;
  action.steps.clear();
  action.StartPlay();
  RunSeconds(0.2);
  EXPECT_EQ(action.steps, "step step end step ") << "three steps of 0.02 s reach 0.05";
}

TEST_F(WidgetsTest, LetterSpacingMovesEachCharacterOfALineByItsPlace) {
  engine::SceneObject& label = engine::CreateObject("Label");
  label.Add<engine::Text>().SetText("ab\ncd");
  auto& spacing = label.Add<TextSpacing>();
  // Five characters, counting the line break, with four corners each.
  std::vector<engine::Vec2> corners(5 * 4, engine::Vec2(0));
  spacing.ModifyMesh(corners);
  // The line break takes place 2 of its line, after a and b, and the count starts again at 0 for
  // c.
  const float moved[] = {0, 1, 2, 0, 1};
  for (int character = 0; character < 5; ++character) {
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(corners[character * 4 + corner].x, moved[character]);
  }

  engine::SceneObject& bare = engine::CreateObject("Bare");
  auto& lonely = bare.Add<TextSpacing>();
  // ModifyMesh needs a Text on the same object. Without one it logs a single message and leaves
  // the corners as they were.
  expect_faults = true;
  std::vector<engine::Vec2> untouched(4, engine::Vec2(3));
  lonely.ModifyMesh(untouched);
  EXPECT_EQ(untouched[1], engine::Vec2(3));
  EXPECT_EQ(Logged("Missing Text component"), 1);
}

TEST_F(WidgetsTest, TheSubtitleTurnsRedOnItsClipAndFadesOnlyOverSomeTime) {
  engine::SceneObject& subtitle = engine::CreateObject("Subtitle");
  auto& text = subtitle.Add<engine::Text>();
  text.SetText("line");
  auto& player = subtitle.Add<engine::ClipPlayer>();
  engine::AnimationClip clip;
  clip.seconds = 1;
  player.AddClip(clip, "Show");
  auto& widget = subtitle.Add<SubtitleUpdate>();
  RunFrames(1);

  widget.AddAnimationEvent();
  // This has to be an ASSERT, because the next line reads the first call and must not run on an
  // empty list.
  ASSERT_EQ(player.FindClip()->calls.size(), 1u);
  EXPECT_EQ(player.FindClip()->calls[0].time, 0.5f);
  player.Play();
  // The event sits at 0.5 s. After 0.3 s it has not been reached, and a further 0.4 s brings the
  // clip to 0.7 s, past it.
  RunSeconds(0.3);
  EXPECT_EQ(text.color, engine::kWhite);
  RunSeconds(0.4);
  EXPECT_EQ(text.color, engine::Color(1, 0, 0, 1));

  widget.StartFadeIn(0.5f, 0);
  RunSeconds(0.2);
  EXPECT_EQ(text.color, engine::Color(1, 0, 0, 1)) << "no fade without a time";
  // The fade lasts 0.2 s, well within the 0.5 s run. It ends on white at alpha 0.5, so the red of
  // the clip event is replaced and not just made fainter.
  widget.StartFadeIn(0.5f, 0.2f);
  RunSeconds(0.5);
  EXPECT_EQ(text.color, engine::Color(1, 1, 1, 0.5f));
}

TEST_F(WidgetsTest, ALocalizedTextWaitsForItsManagerAndIsReadAgainEachTimeItShows) {
  // The id in each file is what currentLanguageID selects: 1 for English, 0 for Chinese. The files
  // are written before the manager that names them is spawned.
  WriteContent("Resources/Language/English.xml", R"(<language id="1"><text key="Hello">Hello</text></language>)");
  WriteContent("Resources/Language/Chinese.xml", R"(<language id="0"><text key="Hello">你好</text></language>)");
  engine::SceneObject& label = engine::CreateObject("Label");
  auto& text = label.Add<engine::Text>();
  auto& widget = label.Add<UITextLocalizationComponent>();
  // The tag is kept although nothing can resolve it yet. That is why the text can appear later
  // without a second call.
  widget.ResetTagText("Hello");
  EXPECT_EQ(text.GetText(), "") << "no manager yet";

  auto& manager = *Spawn(R"({"name": "Localization", "components": [{"type": "LocalizationManager",
      "languageFiles": ["Language/English.xml", "Language/Chinese.xml"], "currentLanguageID": 1}]})")
                       .Get<LocalizationManager>();
  RunSeconds(0.05);
  EXPECT_EQ(text.GetText(), "Hello") << "retried on the physics step";

  manager.currentLanguageID = 0;
  RunSeconds(0.05);
  EXPECT_EQ(text.GetText(), "Hello") << "applied once, so no longer retried";
  // Showing the label again reads the text at once, with no frame run in between.
  label.SetActive(false);
  label.SetActive(true);
  EXPECT_EQ(text.GetText(), "你好");
}

}  // namespace
}  // namespace game
