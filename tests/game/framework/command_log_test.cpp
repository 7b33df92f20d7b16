/*
 * Checks how game commands turn into log text and how a RecordManager writes that text to files
 * named RecordFile plus a time stamp in the persistent data folder. The fixture owns one recorder,
 * and the tests send commands through Record, which leaves a line only between StartRecording and
 * StopRecording. Logs finds the files by name, so most results are judged by what is on disk. The
 * last tests occupy the names a recording would take, or the folder's own path, before they start
 * one.
 */
#include "game/framework/command_log/record_manager.h"

#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <locale>
#include <regex>

#include "engine/core/files.h"
#include "support/framework_fixture.h"

namespace game {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// A number format that writes decimals with a comma, as many devices do.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class CommandLogTest : public FrameworkTest {
 protected:
  CommandLogTest() {
    // Logs walks this folder, and directory_iterator throws when the folder does not exist, so it
    // is made before the first test step.
    fs::create_directories(engine::PersistentDataPath());
    recorder = &SpawnWith("Recorder", {"RecordManager"}).GetOrAdd<RecordManager>();
  }

  /// The command logs in the data folder.
  static std::vector<fs::path> Logs() {
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(engine::PersistentDataPath())) {
      if (entry.path().filename().string().starts_with("RecordFile")) logs.push_back(entry.path());
    }
    return logs;
  }

  RecordManager* recorder = nullptr;
};

TEST_F(CommandLogTest, RecordsTurnIntoTheirLines) {
  // The texts carry the enumerator names letter for letter, so renaming an enumerator changes the
  // log format. Times get two decimals (83.5 becomes 83.50), and a plain CommandBase gives an
  // empty text.
  const std::pair<std::unique_ptr<CommandBase>, const char*> cases[] = {
      {std::make_unique<CommandTimeline>(CommandTimeline::OperationMode::OperationMode_Pause, 83.5f),
       "TL:OperationMode_Pause,83.50"},
      {std::make_unique<CommandUI>(CommandUI::UIOperationMode::UIOpreationMode_Play, 0, 0),
       "UI:UIOpreationMode_Play,0,0"},
      {std::make_unique<CommandUI>(CommandUI::UIOperationMode::UIOperationMode_FlagQuestion, 3, -1),
       "UI:UIOperationMode_FlagQuestion,3,-1"},
      {std::make_unique<CommandGame>("LoadScene", "Porch"), "Game:LoadScene,Porch"},
      {std::make_unique<CommandPlayer>(0, 2), "Move:0,2"},
      {std::make_unique<CommandReport>("1/-1", "0"), "Report:1/-1,0"},
      {std::make_unique<CommandBase>(), ""},
  };
  for (const auto& [command, text] : cases) EXPECT_EQ(command->Record(), text);
}

TEST_F(CommandLogTest, WritesOneLineForEachRecordWhileRecording) {
  // A command sent before the start must not even create a file.
  Record(CommandPlayer(1, 2));
  EXPECT_TRUE(Logs().empty());

  // Expected times are written with a dot, so the test fails if the log follows the device's
  // number format (12,35). The locale owns the facet and deletes it.
  const std::locale device = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  recorder->StartRecording();
  ASSERT_TRUE(recorder->IsRecording());
  // Moves game time on, so that the lines carry a time of one second and some hundredths; the
  // pattern below leaves the hundredths open.
  RunSeconds(1.5);
  Record(CommandPlayer(0, 2));
  Record(CommandTimeline(CommandTimeline::OperationMode::OperationMode_Resume, 12.345f));
  recorder->StopRecording();
  std::locale::global(device);
  Record(CommandPlayer(2, 3));

  const std::vector<fs::path> logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(std::regex_match(logs[0].filename().string(), std::regex(R"(RecordFile20\d{12}\.txt)")));
  const std::string text = engine::ReadFile(logs[0]).value_or("");
  // regex_match has to cover the whole text, so this also proves that the move 2,3 sent after the
  // stop is absent. The line breaks inside the raw string are part of the pattern, and 12.345 is
  // rounded to 12.35.
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(Time:1\.\d\d,-1\|Move:0,2
Time:1\.\d\d,-1\|TL:OperationMode_Resume,12\.35
)"))) << text;
}

TEST_F(CommandLogTest, ANewStartEndsTheRunningRecording) {
  recorder->StartRecording();
  Record(CommandPlayer(0, 1));
  recorder->StartRecording();
  Record(CommandPlayer(1, 2));
  // The second recording is still running here, so destroying its owner has to bring the line to
  // disk without a StopRecording.
  engine::DestroyNow(&recorder->object());

  std::string all;
  for (const fs::path& log : Logs()) all += engine::ReadFile(log).value_or("");
  EXPECT_NE(all.find("Move:1,2"), std::string::npos);
}

/// The names that recordings started in the next five seconds take first.
std::vector<std::string> NamesOfTheNextSeconds() {
  std::vector<std::string> names;
  const std::time_t now = std::time(nullptr);
  // Five stamps, from now to now + 4, leave room for the clock to move on while a test runs.
  for (std::time_t second = now; second < now + 5; ++second) {
    names.push_back(
        fmt::format("{}/RecordFile{:%Y%m%d%H%M%S}.txt", engine::PersistentDataPath(), fmt::localtime(second)));
  }
  return names;
}

// The logs of earlier runs stand at the names that the next recordings would take, as after a quick relaunch.
TEST_F(CommandLogTest, TwoRecordingsInOneSecondReplaceNoEarlierLog) {
  const std::vector<std::string> earlier = NamesOfTheNextSeconds();
  for (const std::string& name : earlier) std::ofstream(name) << "an earlier run's log";
  // With the plain names taken, the first recording gets the suffix -2. The second gets -3 within
  // the same second, or -2 again if the clock has ticked in between, so the pattern below allows
  // both.
  for (const CommandPlayer& move : {CommandPlayer(0, 1), CommandPlayer(1, 2)}) {
    recorder->StartRecording();
    ASSERT_TRUE(recorder->IsRecording());
    Record(move);
    recorder->StopRecording();
  }

  for (const std::string& name : earlier) EXPECT_EQ(engine::ReadFile(name), "an earlier run's log") << name;
  std::vector<std::string> written;
  for (const fs::path& log : Logs()) {
    if (std::ranges::find(earlier, log.string()) != earlier.end()) continue;
    EXPECT_TRUE(std::regex_match(log.filename().string(), std::regex(R"(RecordFile20\d{12}-[23]\.txt)"))) << log;
    written.push_back(engine::ReadFile(log).value_or(""));
  }
  // A folder is listed in no fixed order, so the contents are sorted before they are compared.
  std::ranges::sort(written);
  EXPECT_THAT(written, testing::ElementsAre(testing::HasSubstr("Move:0,1"), testing::HasSubstr("Move:1,2")));
}

// Links planted at the names the next recordings would take lead to a file of the player's elsewhere.
TEST_F(CommandLogTest, ALinkAtTheLogsNameIsLeftAsItIsAndNeverWrittenThrough) {
  const std::string victim = scratch.Write("elsewhere.txt", "the player's own notes");
  const std::vector<std::string> links = NamesOfTheNextSeconds();
  // Opening one of these names for plain writing would follow the link and empty the file behind
  // it.
  for (const std::string& link : links) fs::create_symlink(victim, link);
  recorder->StartRecording();
  ASSERT_TRUE(recorder->IsRecording());
  Record(CommandPlayer(0, 2));
  recorder->StopRecording();

  EXPECT_EQ(engine::ReadFile(victim), "the player's own notes");
  // is_symlink looks at the link itself and not at its target, so a link replaced by a regular
  // file would show here.
  for (const std::string& link : links) EXPECT_TRUE(fs::is_symlink(link)) << link;
  const std::vector<fs::path> logs = Logs();
  // The links also begin with RecordFile and so appear in Logs; the new log is the entry that is
  // no link.
  const auto written = std::ranges::find_if(logs, [](const fs::path& log) { return !fs::is_symlink(log); });
  ASSERT_NE(written, logs.end());
  EXPECT_THAT(engine::ReadFile(*written).value_or(""), testing::HasSubstr("Move:0,2"));
}

TEST_F(CommandLogTest, ALogThatCannotBeCreatedLeavesRecordingOff) {
  // With a plain file at the folder's path, no file can be created below it, whatever name the
  // recorder tries.
  fs::remove_all(engine::PersistentDataPath());
  std::ofstream(engine::PersistentDataPath()) << "a file where the folder should be";
  recorder->StartRecording();
  EXPECT_FALSE(recorder->IsRecording());
  // Recording and stopping without an open log must pass quietly: the one message counted below
  // belongs to the failed start.
  Record(CommandPlayer(0, 1));
  recorder->StopRecording();
  EXPECT_EQ(Logged("cannot be created"), 1);
}

}  // namespace
}  // namespace game
