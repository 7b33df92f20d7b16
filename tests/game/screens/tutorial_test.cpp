/*
 * Runs a hint for one frame and checks that its text reaches the floating words component on the
 * same object, and that a hint without that component does not gain one.
 */
#include "engine/ui/text.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/hub/register.h"
#include "game/screens/tutorial/ui_tutorial_tips.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using namespace testing_support;

class TutorialTest : public LevelScreenTest {
 protected:
  // The hub's component types go into the fixture's world before a test body adds components.
  TutorialTest() { RegisterHubTypes(world.types); }
};

TEST_F(TutorialTest, AHintHandsItsTextToTheDriftingWordsBesideIt) {
  engine::SceneObject& hint = engine::CreateObject("TipsStart");
  engine::Text& source = engine::CreateObject("Source", &hint).Add<engine::Text>();
  engine::Text& shown = engine::CreateObject("Text", &hint).Add<engine::Text>();
  // Added first, so that only the hint's earlier start lets the words show its text as they start.
  auto& words = hint.Add<FloatingWordsComponentMgr>();
  words.TxtSource = &source;
  auto& tips = hint.Add<UITutorialTipsComponent>();
  tips.TagOfText = "Tutorial_Start";
  tips.TextOfTipsContext = &shown;
  RunFrames(1);

  // The strings are compared only with one another, so the wording stored behind the tag can
  // change without touching this test.
  EXPECT_TRUE(words.StartToGenerate);
  EXPECT_EQ(words.StrTextContext, shown.GetText());
  EXPECT_EQ(source.GetText(), shown.GetText());

  engine::SceneObject& plain = engine::CreateObject("TipsMove");
  plain.Add<UITutorialTipsComponent>().TagOfText = "Tutorial_Move";
  RunFrames(1);
  EXPECT_FALSE(plain.Get<FloatingWordsComponentMgr>()) << "a hint alone stays a hint";
}

}  // namespace
}  // namespace game
