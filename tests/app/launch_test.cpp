/*
 * Tests the launcher from outside: how options are parsed, how bad input is reported, how content
 * is checked and how scripts are read. Most launches go through LaunchWith, which pairs the exit
 * status with the captured standard error; tests of printed output capture standard output
 * themselves. The fixtures write their input into a scratch folder, so files that a test writes
 * first are found by the launch or script that follows. Status 2 stands for a launch that could
 * not go ahead, and status 1 for a content check that found faults.
 */
#include "app/launch.h"

#include "app/options.h"
#include "app/script/script.h"
#include "engine/core/files.h"
#include "support/game_fixture.h"

namespace app {
namespace {

using namespace testing_support;
using testing::HasSubstr;
using testing::StartsWith;

/// What the launcher printed on standard error, and its exit status.
struct Outcome {
  int status;
  std::string error;
};

Outcome LaunchWith(const std::vector<std::string>& arguments) {
  testing::internal::CaptureStderr();
  const int status = Launch(arguments);
  return {status, testing::internal::GetCapturedStderr()};
}

// The seed is given twice, 7 and then 9, and the later one must win. The relative save folder must
// come out as a path under the current folder.
TEST(OptionsTest, EveryOptionLandsInItsPlace) {
  const Options options = *ParseOptions({"--verbose",  "--windowed",
                                         "--size",     "1280x720",
                                         "--save-dir", "saves/",
                                         "--content",  "/tmp/built",
                                         "--locale",   "zh_CN",
                                         "--scene",    "Hall",
                                         "--set",      "GlobalManager.MainlandVersion=true",
                                         "--headless", "--seed",
                                         "7",          "--script",
                                         "a.play",     "--record-audio",
                                         "out.wav",    "--stats",
                                         "--seed",     "9"});
  EXPECT_TRUE(options.verbose && options.windowed && options.headless && options.stats);
  EXPECT_FALSE(options.check_content);
  EXPECT_EQ(options.size, glm::ivec2(1280, 720));
  EXPECT_EQ(options.save_dir, std::filesystem::current_path() / "saves");
  EXPECT_EQ(options.content, "/tmp/built");
  EXPECT_EQ(options.locale, "zh_CN");
  EXPECT_EQ(options.scene, "Hall");
  EXPECT_EQ(options.seed, 9u);
  EXPECT_EQ(options.script, "a.play");
  EXPECT_EQ(options.record_audio, "out.wav");
  ASSERT_EQ(options.overrides.size(), 1u);
  EXPECT_EQ(options.overrides[0].name, "GlobalManager.MainlandVersion");
  EXPECT_EQ(options.overrides[0].value, engine::Value(true));

  // The content check turns headless on by itself; the locale and seed seen here are the defaults.
  const Options headless = *ParseOptions({"--check-content"});
  EXPECT_TRUE(headless.headless);
  EXPECT_EQ(headless.locale, "en_US");
  EXPECT_EQ(headless.seed, 1u);
}

// The cases cover an unknown option, values that are malformed or out of range, such as the
// well-formed size 10x10, and files or folders that do not exist. The newline count holds each
// message to a single line.
TEST(OptionsTest, BadOptionsStopTheLaunchWithOneLineAndStatusTwo) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--bogus"},
                                             {"--size", "big"},
                                             {"--size", "10x10"},
                                             {"--size", "1280x720x3"},
                                             {"--set", "NoEquals"},
                                             {"--set", "A.b={broken"},
                                             {"--seed", "many"},
                                             {"--headless", "--content", "/nowhere/at/all"},
                                             {"--headless", "--script", "/nowhere/script.play"}}) {
    const Outcome outcome = LaunchWith(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments[0];
    EXPECT_THAT(outcome.error, StartsWith("quietorium: ")) << arguments[0];
    EXPECT_EQ(std::ranges::count(outcome.error, '\n'), 1) << outcome.error;
  }
  EXPECT_THAT(LaunchWith({"--headless", "--content", "/nowhere/at/all"}).error, HasSubstr("/nowhere/at/all"));
}

// Both launches share one capture, so the text checks apply to their joined output.
TEST(OptionsTest, HelpAndVersionExitCleanly) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Launch({"--version"}), 0);
  EXPECT_EQ(Launch({"--help"}), 0);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_THAT(printed, HasSubstr("Quietorium"));
  EXPECT_THAT(printed, HasSubstr("--record-audio"));
}

class ContentFolderTest : public testing::Test {
 protected:
  // Writes the settings and launches on that folder. The save folder lies beside the content in
  // the scratch folder, which is where the log is looked for afterwards.
  Outcome LaunchOn(std::string_view settings) {
    scratch.Write("content/settings.json", settings);
    return LaunchWith({"--headless", "--content", scratch.path + "/content", "--save-dir", scratch.path + "/data"});
  }

  ScratchFolder scratch;
};

TEST_F(ContentFolderTest, MalformedSettingsAreNamed) {
  // The cases are JSON that breaks off, a "scenes" value of the wrong type, and a list where an
  // object belongs.
  for (const char* settings : {"{\"scenes\": [", "{\"scenes\": 3}", "[]"}) {
    const Outcome outcome = LaunchOn(settings);
    EXPECT_EQ(outcome.status, 2) << settings;
    EXPECT_THAT(outcome.error, HasSubstr("settings.json")) << settings;
  }
}

TEST_F(ContentFolderTest, AMalformedFirstSceneIsNamed) {
  scratch.Write("content/Resources/Scenes/Hall.scene", "{\"objects\": [");
  const Outcome outcome = LaunchOn(R"({"scenes": ["Hall"]})");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.error, HasSubstr("content cannot be loaded"));
  // Standard error carries the general message, while the scene's file name is looked for in the
  // log. An unreadable log becomes an empty string, so the match fails instead of the test
  // breaking off.
  EXPECT_THAT(engine::ReadFile(scratch.path + "/data/game.log").value_or(""), HasSubstr("Hall.scene"));
}

TEST_F(ContentFolderTest, TheContentCheckListsEachFaultAndFailsOnAny) {
  // The scene holds two separate faults, a word in a whole-number field and an unknown component
  // type. Both must be listed, which shows that the check goes on after the first.
  scratch.Write("content/Resources/Scenes/Hall.scene", R"({"objects": [{"name": "Hall", "components": [
      {"type": "SceneProbe", "Heard": "often"}, {"type": "Nothing"}]}]})");
  scratch.Write("content/settings.json", R"({"scenes": ["Hall"]})");
  testing::internal::CaptureStdout();
  const int status = Launch({"--check-content", "--content", scratch.path + "/content", "--save-dir", scratch.path});
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 1);
  EXPECT_THAT(printed, HasSubstr("Scenes/Hall.scene: Hall: SceneProbe.Heard: expected a whole number"));
  EXPECT_THAT(printed, HasSubstr("unknown component type \"Nothing\""));
  EXPECT_THAT(printed, HasSubstr("1 files checked, 2 faults"));

  testing::internal::CaptureStdout();
  EXPECT_EQ(Launch({"--check-content", "--content", BuildFolder() + "/test-content", "--save-dir", scratch.path}), 0);
  // The leading space matters: without it, "10 faults" would match too.
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(" 0 faults"));
}

class ScriptTest : public testing::Test {
 protected:
  // Returns the message of the LaunchError, or an empty string when the script is read without
  // one, which then fails the caller's match. Each call overwrites main.play.
  std::string Failure(std::string_view text) {
    try {
      ReadScript(scratch.Write("main.play", text));
    } catch (const LaunchError& error) {
      return error.what();
    }
    return "";
  }

  ScratchFolder scratch;
};

TEST_F(ScriptTest, StepsOptionsAndIncludesAreRead) {
  scratch.Write("parts/start.play", "options --seed 3\nwait 1 # a comment\n");
  const Script script = ReadScript(scratch.Write("main.play",
                                                 "options --locale zh_CN\n\n# nothing\n"
                                                 "include parts/start.play\n"
                                                 "until log \"Scene loaded: Hall\"\n"));
  EXPECT_EQ(script.options, std::vector<std::string>({"--locale", "zh_CN"}));
  ASSERT_EQ(script.steps.size(), 2u);
  EXPECT_EQ(script.steps[0].verb, "wait");
  EXPECT_THAT(script.steps[0].place, HasSubstr("start.play:2"));
  // The quoted text arrives as one word, without its quotation marks.
  EXPECT_EQ(script.steps[1].words, std::vector<std::string>({"log", "Scene loaded: Hall"}));
}

TEST_F(ScriptTest, AMalformedScriptNamesFileAndLine) {
  // This file includes main.play, so the third case below, where main.play includes it in turn,
  // closes the circle.
  scratch.Write("loop.play", "include main.play\n");
  EXPECT_THAT(Failure("wait 1\nfly away\n"), HasSubstr("main.play:2: this is no step"));
  EXPECT_THAT(Failure("wait 1\nexpect log \"open\n"), HasSubstr("main.play:2: a quotation is not closed"));
  EXPECT_THAT(Failure("include loop.play\n"), HasSubstr("go in a circle"));
  EXPECT_THAT(Failure("include missing.play\n"), HasSubstr("missing.play cannot be read"));
}

}  // namespace
}  // namespace app
