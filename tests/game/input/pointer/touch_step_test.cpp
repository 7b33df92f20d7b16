#include "engine/ui/register.h"
#include "game/framework/game_mgr.h"
#include "game/input/pointer/mobile_joy_controller.h"
#include "game/input/register.h"
#include "game/naming/register.h"
#include "game/screens/register.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

struct StepCase {
  double story_seconds;
  bool play_panel;
  float step;
};

/// A level with an avatar that can walk, a story of the case's length, a screen root with or without its play panel,
/// and the touch controller that starts in it.
class TouchStepTest : public StoryTest, public testing::WithParamInterface<StepCase> {
 protected:
  TouchStepTest() {
    engine::RegisterUiTypes(world.types);
    RegisterScreensTypes(world.types);
    RegisterNamingTypes(world.types);
    RegisterInputTypes(world.types);
  }
};

TEST_P(TouchStepTest, AStoryTooShortForItsStepScrubsInDoubleSteps) {
  const StepCase& c = GetParam();
  Spawn(R"([{"name": "Avatar", "tag": "Player", "components": [{"type": "Player"}, {"type": "PlayerMove"}]},
            {"name": "Level", "components": [{"type": "GameMgr", "Player": "/Avatar"}]}])");
  engine::SceneObject& root = engine::CreateObject("UIRoot");
  if (c.play_panel) engine::CreateObject("PlayPanel", &root).Add<PlayPanelController>();
  root.Add<UIRoot>();
  auto& timelines = engine::CreateObject("Timelines").Add<TimelineManager>();
  engine::Director& director =
      MakeDirector(MakeTimeline(fmt::format(R"({{"tracks": [], "fixed_duration": {}}})", c.story_seconds)));
  OneTimeline& story = director.object().Add<OneTimeline>();
  story.Init(&director, "Story");
  timelines.CurrentTimeline = &story;
  RunFrames();
  Mobile_JoyController& touch = engine::CreateObject("JoyController").Add<Mobile_JoyController>();
  RunFrames();
  EXPECT_FLOAT_EQ(touch.time_line_step, c.step);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TouchStepTest,
                         testing::Values(StepCase{180, true, 0.01f},    // 0.9 s a step: too fine for a finger.
                                         StepCase{240, true, 0.005f},   // 1.2 s a step.
                                         StepCase{180, false, 0.005f})  // Without the play panel nobody can tell.
);

}  // namespace
}  // namespace game
