#include "app/launch.h"
#include "engine/core/value.h"
#include "support/game_fixture.h"

namespace app {
namespace {

using namespace testing_support;
using testing::HasSubstr;

/// Plays a script headless on the small scenes of the test content.
class ScriptPlayerTest : public testing::Test {
 protected:
  int Play(std::string_view steps, std::vector<std::string> options = {}) {
    std::vector<std::string> arguments{
        "--headless",           "--content", BuildFolder() + "/test-content",   "--save-dir",
        scratch.path + "/data", "--script",  scratch.Write("steps.play", steps)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = Launch(arguments);
    printed = testing::internal::GetCapturedStdout();
    error = testing::internal::GetCapturedStderr();
    return status;
  }

  ScratchFolder scratch;
  std::string printed;
  std::string error;
};

TEST_F(ScriptPlayerTest, AFailedStepShowsItsLineTheSceneAndTheLog) {
  EXPECT_EQ(Play("until scene FadeHall\nwait 0.1\nexpect shown Nowhere\nwait 1\n"), 1);
  EXPECT_THAT(error, HasSubstr("steps.play:3: expect shown Nowhere"));
  EXPECT_THAT(error, HasSubstr("scene: FadeHall"));
  EXPECT_THAT(error, HasSubstr("Scene loaded: FadeHall"));
}

TEST_F(ScriptPlayerTest, AContentFaultFailsTheScript) {
  EXPECT_EQ(Play("until scene FadeHall\ncall Probe Vanish\n"), 1);
  EXPECT_THAT(error, HasSubstr("no method Vanish"));
  // A text where a number belongs is a fault of what was read, even though the step itself goes on.
  EXPECT_EQ(Play("until scene FadeHall\ncall Probe Heard many\nwait 1\n"), 1);
  EXPECT_THAT(error, HasSubstr("expected"));
}

TEST_F(ScriptPlayerTest, OptionsOfTheScriptHoldUnlessTheCommandLineSaysOtherwise) {
  EXPECT_EQ(Play("options --scene FadeCellar --locale zh_CN\nexpect scene FadeCellar\n", {"--locale", "en_US"}), 0);
  EXPECT_EQ(Play("until scene FadeHall\nexpect field Probe SceneProbe.Heard 0\n", {"--scene", "FadeHall"}), 0);
}

TEST_F(ScriptPlayerTest, StatsArePrintedAsOneLineOfJson) {
  ASSERT_EQ(Play("wait 1\n", {"--stats"}), 0);
  const std::optional<engine::Value> stats = engine::ParseJson(printed);
  ASSERT_TRUE(stats && stats->IsRecord()) << printed;
  for (const char* key : {"frames", "game_s", "wall_s", "first_frame_ms", "logic_ms_p50", "logic_ms_p99", "draw_ms_p50",
                          "draw_ms_p99", "slowest_scene_load_ms", "peak_rss_mib"}) {
    EXPECT_TRUE((*stats)[key].IsNumber()) << key;
  }
  EXPECT_GE((*stats)["frames"].AsInteger(), 60);
  EXPECT_NEAR((*stats)["game_s"].AsNumber(), (*stats)["frames"].AsNumber() / 60, 0.02);
  EXPECT_GT((*stats)["peak_rss_mib"].AsNumber(), 1);
  EXPECT_EQ(std::ranges::count(printed, '\n'), 1);
}

}  // namespace
}  // namespace app
