/*
 * Plays whole scripts headless on the test content and judges them by exit status, captured output
 * and the files left in a scratch folder. Most tests go through Play, which hands the steps to
 * Launch as a command line and keeps what was printed for the expectations after it. In these
 * tests 0 means that the script held, 1 that a step or the content failed, and 2 that an option
 * was refused. QuitAfter goes round Launch and drives a Runtime and a ScriptPlayer frame by frame,
 * because it has to end the game at a chosen moment.
 */
#include "app/script/script_player.h"
#include "app/launch.h"
#include "app/runtime.h"
#include "engine/core/files.h"
#include "engine/core/value.h"
#include "engine/scene/scenes.h"
#include "support/game_fixture.h"

namespace app {
namespace {

using namespace testing_support;
using testing::HasSubstr;

/// Plays a script headless on the small scenes of the test content.
class ScriptPlayerTest : public testing::Test {
 protected:
  // The extra options go after the fixed ones, so a test can name --save-dir a second time. Every
  // call overwrites `printed` and `error`, so check them before playing again.
  int Play(std::string_view steps, std::vector<std::string> options = {}) {
    std::vector<std::string> arguments{
        "--headless",           "--content", BuildFolder() + "/test-content",   "--save-dir",
        scratch.path + "/data", "--script",  scratch.Write("steps.play", steps)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // GoogleTest allows one capture per stream at a time, so each one started here has to be
    // fetched before the next Play.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = Launch(arguments);
    printed = testing::internal::GetCapturedStdout();
    error = testing::internal::GetCapturedStderr();
    return status;
  }

  // Each test gets a folder of its own, but all runs within one test share it, including the
  // settings and the log in its data folder.
  ScratchFolder scratch;
  std::string printed;
  std::string error;
};

TEST_F(ScriptPlayerTest, AFailedStepShowsItsLineTheSceneAndTheLog) {
  // The failing step is the third line of the script, hence the 3 after the file name below.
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
  // The command line replaces the locale alone, so the --scene of the script still has to take
  // effect.
  EXPECT_EQ(Play("options --scene FadeCellar --locale zh_CN\nexpect scene FadeCellar\n", {"--locale", "en_US"}), 0);
  EXPECT_EQ(Play("until scene FadeHall\nexpect field Probe SceneProbe.Heard 0\n", {"--scene", "FadeHall"}), 0);
}

TEST_F(ScriptPlayerTest, VerboseCopiesTheLogToStandardErrorAndTheLogFileIsNewEachRun) {
  ASSERT_EQ(Play("until scene FadeHall\n", {"--verbose"}), 0);
  EXPECT_THAT(error, HasSubstr("Scene loaded: FadeHall"));
  ASSERT_EQ(Play("until scene FadeHall\n"), 0);
  // Without --verbose a run that passes leaves standard error entirely empty.
  EXPECT_EQ(error, "");
  const std::string log = engine::ReadFile(scratch.path + "/data/game.log").value_or("");
  EXPECT_NE(log.find("Scene loaded: FadeHall"), std::string::npos);
  // The first and the last find agree only if the text occurs once. Both runs loaded FadeHall into
  // the same data folder, so a log that was appended to would hold it twice.
  EXPECT_EQ(log.find("Scene loaded: FadeHall"), log.rfind("Scene loaded: FadeHall"));
}

TEST_F(ScriptPlayerTest, SetOverridesAValueOfEverySceneThatIsRead) {
  // Heard is 0 when nothing overrides it, as the test of the script's options shows, so the 5 can
  // only come from --set.
  EXPECT_EQ(Play("until scene FadeHall\nexpect field Probe SceneProbe.Heard 5\n", {"--set", "SceneProbe.Heard=5"}), 0);
  EXPECT_EQ(Play("wait 1\n", {"--set", "SceneProbe.Loudness=5"}), 2);
  EXPECT_THAT(error, HasSubstr("--set: there is no field SceneProbe.Loudness"));
  EXPECT_EQ(Play("wait 1\n", {"--set", "Nobody.Heard=5"}), 2);
}

TEST_F(ScriptPlayerTest, DamagedStoredSettingsAreNamedAndPassedOver) {
  // The JSON breaks off after its first key, so it cannot be parsed. It is written before Play so
  // that the launch finds it in its save folder.
  const std::string settings = scratch.Write("data/settings.json", "{\"Bindings\": ");
  EXPECT_EQ(Play("until scene FadeHall\nexpect log \"are damaged\"\n"), 0);
  EXPECT_EQ(Play("until scene FadeHall\nexpect unlogged \"are damaged\"\n"), 1);
  EXPECT_THAT(error, HasSubstr("the log has it"));
  EXPECT_THAT(engine::ReadFile(scratch.path + "/data/game.log").value_or(""), HasSubstr(settings));
}

TEST_F(ScriptPlayerTest, AnUnloggedTextHoldsUntilTheLogHasIt) {
  // The two scripts differ only in the scene they name: FadeCellar is never loaded, FadeHall is.
  EXPECT_EQ(Play("until scene FadeHall\nwait 0.1\nexpect unlogged \"Scene loaded: FadeCellar\"\n"), 0);
  EXPECT_EQ(Play("until scene FadeHall\nwait 0.1\nexpect unlogged \"Scene loaded: FadeHall\"\n"), 1);
}

TEST_F(ScriptPlayerTest, ASaveFolderThatCannotBeMadeLeavesTheGameWithoutALog) {
  // A plain file stands where the parent folder would have to be, so no folder can be made below
  // it.
  const std::string taken = scratch.Write("taken", "a file, not a folder");
  EXPECT_EQ(Play("until scene FadeHall\nwait 0.5\n", {"--save-dir", taken + "/Quietorium"}), 0);
  EXPECT_EQ(engine::ReadFile(taken), "a file, not a folder");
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
  // The game runs 60 frames a second, so the tolerance of 0.02 s is little more than one frame.
  EXPECT_NEAR((*stats)["game_s"].AsNumber(), (*stats)["frames"].AsNumber() / 60, 0.02);
  EXPECT_GT((*stats)["peak_rss_mib"].AsNumber(), 1);
  // A single line break means that nothing but the JSON went to standard output.
  EXPECT_EQ(std::ranges::count(printed, '\n'), 1);
}

/// Runs the steps until the game is made to quit by itself after `frames` frames; gives the exit status.
int QuitAfter(int frames, std::string_view steps, const ScratchFolder& scratch) {
  Runtime runtime(*ParseOptions(
      {"--headless", "--content", BuildFolder() + "/test-content", "--save-dir", scratch.path + "/data"}));
  ScriptPlayer player(ReadScript(scratch.Write("quit.play", steps)));
  // Nothing here goes through Launch, so the scene is loaded by hand and gets one frame before the
  // player takes its first step.
  EXPECT_TRUE(engine::Scenes().Load("FadeHall"));
  runtime.RunFrame();
  // A step may end the game by itself, as random input can, so the loop also stops once there is
  // an exit status.
  for (int frame = 0; frame < frames && !runtime.world().exit_status; ++frame) {
    player.Update();
    runtime.RunFrame();
  }
  engine::Quit(0);
  // What Finish reports about the steps cut short is captured and dropped, to keep it out of the
  // test's own output.
  testing::internal::CaptureStderr();
  player.Finish();
  testing::internal::GetCapturedStderr();
  // The status is read after Finish, since the quit asked for 0 and only the unfinished steps can
  // turn that into 1.
  return *runtime.world().exit_status;
}

TEST_F(ScriptPlayerTest, AGameThatQuitsByItselfFailsTheStepsItCutShort) {
  // Five frames are about 0.08 s, so the long steps are always cut short. An unmet `until` or an
  // `expect` not yet reached fails the script, while waits that are left over do not.
  EXPECT_EQ(QuitAfter(5, "until scene FadeCellar\n", scratch), 1);
  EXPECT_EQ(QuitAfter(5, "wait 1\nexpect shown Title\n", scratch), 1);
  EXPECT_EQ(QuitAfter(5, "until shown Title\nwait 100\nwait 5\n", scratch), 0);
  EXPECT_EQ(QuitAfter(5, "expect shown Title\n", scratch), 0);
  // Random input may press Quit itself; what follows it must still hold.
  EXPECT_EQ(QuitAfter(5, "monkey 100\nwait 5\n", scratch), 0);
  EXPECT_EQ(QuitAfter(5, "monkey 100\nexpect shown Title\n", scratch), 1);
}

TEST_F(ScriptPlayerTest, WhatIsHeardIsRecordedAsAWaveFile) {
  const std::string wave = scratch.path + "/heard.wav";
  ASSERT_EQ(Play("wait 1\n", {"--record-audio", wave}), 0);
  const std::string bytes = engine::ReadFile(wave).value_or("");
  // The header takes 44 bytes; a shorter file would make the reads below run past the end.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // Reads a little-endian number from its highest byte down: 80 BB 00 00 gives 0xBB80, which is
  // 48000. The cast keeps bytes above 127 from being extended with their sign.
  const auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  EXPECT_EQ(number(22, 2), 2u);
  EXPECT_EQ(number(24, 4), 48000u);
  EXPECT_EQ(number(34, 2), 16u);
  // About a second of game time, four bytes a sample frame.
  EXPECT_NEAR(static_cast<double>(bytes.size() - 44) / (48000 * 4), 1, 0.1);

  // The folder of the wave file does not exist, so the option is refused with 2 instead of failing
  // a step.
  EXPECT_EQ(Play("wait 1\n", {"--record-audio", scratch.path + "/missing/heard.wav"}), 2);
  EXPECT_THAT(error, HasSubstr("--record-audio"));
}

}  // namespace
}  // namespace app
