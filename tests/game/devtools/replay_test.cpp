/*
 * Records actors into a state file and a JSON header, plays them back and checks files, positions,
 * status texts and log lines. Recorder and player use separate paths, so a test records, calls
 * Publish() to copy both files over, and then loads. ReplayManager is the entry to both
 * controllers and refuses one while the other is busy. Later tests damage the header or the state
 * lines before loading. Two tests go below the manager, to a single entity's queue of states and
 * to the number format.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "game/devtools/register.h"
#include "game/devtools/replay/replay_manager.h"
#include "game/devtools/replay/replay_play_controller.h"
#include "game/devtools/replay/replay_progress.h"
#include "game/devtools/replay/replay_record_controller.h"
#include "game/devtools/replay/replay_system_define.h"
#include "game/framework/game_mgr.h"
#include "game/framework/register.h"
#include "support/world_fixture.h"

namespace game {
namespace {

using namespace testing_support;

// Builds one actor template; doubled braces are literal ones in the format string. An actor has
// three recorded entities, the parent, the hand and the foot, so three actors give nine. The foot
// has no entityType on purpose, which makes it a plain ReplayEntity in the header. Skin carries
// the renderer that a replay switches off.
std::string Actor(std::string_view name) {
  return fmt::format(R"({{"name": "{0}", "tag": "ReplayObjectParent",
    "components": [{{"type": "ReplayParentObject", "mTemplateName": "{0}", "entityType": "Player"}}],
    "children": [{{"name": "Body", "children": [{{"name": "Skin", "components": [{{"type": "MeshRenderer"}}]}}]}},
                 {{"name": "Hand", "components": [{{"type": "ReplayObject", "entityType": "Player"}}]}},
                 {{"name": "Foot", "components": [{{"type": "ReplayObject"}}]}}]}})",
                     name);
}

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class ReplayTest : public WorldTest {
 protected:
  ReplayTest() {
    engine::RegisterRenderTypes(world.types);
    engine::RegisterUiTypes(world.types);
    RegisterFrameworkTypes(world.types);
    RegisterDevtoolsTypes(world.types);
    // The templates must be on disk before anything asks for an actor by name; a replay looks them
    // up under Prefabs/Actor.
    for (const char* name : {"Ozrin", "Quenby", "Harvold"}) {
      WriteContent(fmt::format("Resources/Prefabs/Actor/{}.template", name), Actor(name));
    }
    Spawn(R"([{"name": "Tool", "components": [{"type": "ReplayManager", "txtTimePosition": "./Tick",
                 "txtReplaySystemMsg": "./Status"}, {"type": "ReplayRecordController"}, {"type": "ReplayPlayController"}],
               "children": [{"name": "Tick", "components": [{"type": "Text"}]},
                            {"name": "Status", "components": [{"type": "Text"}]}]},
              {"name": "Stage", "components": [{"type": "AnimationStage"}]},
              {"name": "Level", "components": [{"type": "GameMgr"}]}])");
    // The components need these frames before their instances are used. The level is then set to
    // Play, since a replay does not advance while it is paused.
    RunFrames();
    GameMgr::GetInstance()->SetCurrentGameState(GameMgr::GameState_Play);
    manager = ReplayManager::GetInstance();
  }

  std::string Status() const { return manager->txtReplaySystemMsg->GetText(); }
  // Looked up by path on each call, because loading a recording clears the actors and makes new
  // copies; a kept pointer would not outlive that. The result is null while there is no copy.
  engine::SceneObject* Hand(std::string_view actor) const {
    return engine::FindObject(fmt::format("Stage/{}(Clone)/Hand", actor));
  }

  /// Records the Ozrin hand walking along x, a step every four frames, and returns its places.
  std::vector<float> Record(int steps) {
    manager->StartRecording();
    // Lets the first full lines be written with the hand still at 0, before the walk begins.
    RunFrames(2);
    EXPECT_TRUE(ReplayRecordController::GetInstance()->IsRecording());
    std::vector<float> xs;
    for (int step = 1; step <= steps; ++step) {
      // Halves are exact as floats and short as text, so 3 steps give 0.5, 1 and 1.5 and can be
      // compared without a tolerance.
      Hand("Ozrin")->SetLocalPosition({step * 0.5f, 0, 0});
      xs.push_back(step * 0.5f);
      // A tick lasts about 0.033 seconds, or two frames, so four frames make sure that each place
      // is sampled before the hand moves on.
      RunFrames(4);
    }
    manager->SaveRecordToFile();
    return xs;
  }

  /// Puts the recording where the player reads it.
  void Publish() const {
    std::filesystem::create_directories(engine::StreamingAssetsPath());
    std::filesystem::copy_file(ReplaySystemDefine::GetStrEntityStateSaveFilePath(),
                               ReplaySystemDefine::GetPlayModeSaveFilePath(),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(ReplaySystemDefine::GetStrReplayProcessFilePath(),
                               ReplaySystemDefine::GetPlayModeProcessFilePath(),
                               std::filesystem::copy_options::overwrite_existing);
  }

  ReplayManager* manager;
};

// Entity numbers are the group times 10000 plus the member's place: 20001 is the hand of the
// second actor. With three steps the file has 9 full lines at tick 0 and 3 for the hand, which is
// the header's total of 12.
TEST_F(ReplayTest, ARecordingNumbersTheGroupsAndWritesOnlyWhatChanged) {
  Record(3);
  const std::vector<std::string> lines = Lines(ReplaySystemDefine::GetStrEntityStateSaveFilePath());
  EXPECT_EQ(ReplaySystemDefine::GetStrEntityStateSaveFilePath(), scratch.path + "/data/QuietoriumentityStateData.txt");
  ASSERT_GE(lines.size(), 9u);
  const std::vector<std::string> first_numbers = {"10000", "10001", "10002", "20000", "20001",
                                                  "20002", "30000", "30001", "30002"};
  for (std::size_t i = 0; i < first_numbers.size(); ++i) {
    EXPECT_THAT(lines[i], testing::StartsWith(first_numbers[i] + ";0;")) << "every entity starts with a full line";
    // A line is number;tick;state, and the state's parts are split by bars. The second part is the
    // rotation, written in full here even though it is zero.
    EXPECT_EQ(engine::Split(engine::Split(lines[i], ';')[2], '|')[1], "0,0,0");
  }
  const std::vector<std::string> later(lines.begin() + 9, lines.end());
  ASSERT_EQ(later.size(), 3u) << "only the moving hand writes again";
  // Only the position changed, so the other parts stay empty but keep their bars; the reader tells
  // the parts apart by place.
  EXPECT_THAT(later[0], testing::MatchesRegex("10001;[0-9]+;0\\.5,0,0\\|\\|\\|\\|"));

  const std::optional<engine::Value> header =
      engine::ParseJson(*engine::ReadFile(ReplaySystemDefine::GetStrReplayProcessFilePath()));
  ASSERT_TRUE(header);
  EXPECT_EQ((*header)["$type"].AsString(), "ReplayProgress");
  EXPECT_EQ((*header)["mTotalSaveDatalineCount"].AsInteger(), 12);
  EXPECT_EQ((*header)["allEntity"].AsList().size(), 9u);
  EXPECT_EQ((*header)["allEntity"].AsList()[0]["mTemplateName"].AsString(), "Ozrin");
  EXPECT_EQ((*header)["allEntity"].AsList()[2]["$type"].AsString(), "ReplayEntity") << "the foot is a plain member";
  // Two frames plus three times four are 14, or about 7 ticks.
  EXPECT_GT((*header)["mMaxTimePosition"].AsInteger(), 5);
  EXPECT_THAT(Status(), testing::StartsWith("Record over. save file:"));
}

// The file is begun anew, so a total carried over from the first recording would be larger than
// the number of lines in it. The last tick has to start over in the same way.
TEST_F(ReplayTest, ASecondRecordingCountsItsLinesFromNothing) {
  Record(2);
  Record(3);
  const std::optional<ReplayProgress> header =
      ReplayProgress::FromJson(*engine::ReadFile(ReplaySystemDefine::GetStrReplayProcessFilePath()));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->mTotalSaveDatalineCount,
            static_cast<std::int64_t>(Lines(ReplaySystemDefine::GetStrEntityStateSaveFilePath()).size()));
  EXPECT_LT(header->mMaxTimePosition, 20);
}

// Opening the name for writing would follow the link and overwrite the notes. The recorder must
// put a new file in the link's place, so the name ends up as an ordinary file with the states in
// it.
TEST_F(ReplayTest, ALinkPlantedAtTheStateFilesNameIsReplacedAndNeverWrittenThrough) {
  const std::string victim = scratch.Write("elsewhere.txt", "the player's own notes");
  std::filesystem::create_symlink(victim, ReplaySystemDefine::GetStrEntityStateSaveFilePath());
  Record(2);
  EXPECT_EQ(engine::ReadFile(victim), "the player's own notes");
  EXPECT_FALSE(std::filesystem::is_symlink(ReplaySystemDefine::GetStrEntityStateSaveFilePath()));
  EXPECT_FALSE(Lines(ReplaySystemDefine::GetStrEntityStateSaveFilePath()).empty());
}

// Each place lasts several frames, so x is noted only when it differs from the last one seen. Four
// steps should give 0, 0.5, 1, 1.5 and 2, and the leading 0 is then dropped.
TEST_F(ReplayTest, PlayedBackTheHandPassesThroughTheRecordedPlaces) {
  const std::vector<float> xs = Record(4);
  Publish();
  manager->LoadRecordFromFile();
  std::vector<float> seen;
  ASSERT_TRUE(RunUntil([&] {
    // There is no copy of the hand until the load has made the actors.
    if (const engine::SceneObject* hand = Hand("Ozrin")) {
      if (seen.empty() || seen.back() != hand->LocalPosition().x) seen.push_back(hand->LocalPosition().x);
    }
    return Status() == "ReplayDone.";
  }));
  seen.erase(seen.begin());  // the copy's own place before the first state
  EXPECT_EQ(seen, xs);
  EXPECT_FALSE(ReplayPlayController::GetInstance()->IsReplaying());
  // The replay turns off the renderer below Body, while the actor itself stays in the scene.
  EXPECT_EQ(engine::FindObject("Stage/Ozrin(Clone)/Body/Skin")->Get<engine::MeshRenderer>()->IsEnabled(), false);
}

TEST_F(ReplayTest, APausedLevelHoldsTheReplayAndALoadStopsTheRunningOne) {
  Record(4);
  Publish();
  manager->LoadRecordFromFile();
  ASSERT_TRUE(RunUntil([&] { return Status() == "Replaying."; }));
  GameMgr::GetInstance()->SetCurrentGameState(GameMgr::GameState_Pause);
  // Twenty frames are about ten ticks, so a replay that ignored the pause would clearly have moved
  // on.
  const int tick = ReplayPlayController::GetInstance()->mCurTimePos;
  RunFrames(20);
  EXPECT_EQ(ReplayPlayController::GetInstance()->mCurTimePos, tick);
  GameMgr::GetInstance()->SetCurrentGameState(GameMgr::GameState_Play);
  RunFrames(2);
  // Loading again in the middle must stop the running replay within the call itself, before the
  // next frame could apply a state to an actor that is going away.
  manager->LoadRecordFromFile();
  EXPECT_FALSE(ReplayPlayController::GetInstance()->IsReplaying()) << "nothing moves the actors being cleared";
  RunFrames(4);
  EXPECT_TRUE(RunUntil([&] { return Status() == "ReplayDone."; }));
}

// The check goes both ways: while replaying, neither a start nor a save is accepted, and while
// recording, a load is refused. Each refusal logs its own line and leaves the running work alone.
TEST_F(ReplayTest, RecordingAndReplayingExcludeEachOther) {
  Record(4);
  Publish();
  manager->LoadRecordFromFile();
  ASSERT_TRUE(RunUntil([&] { return Status() == "Replaying."; }));
  manager->StartRecording();
  EXPECT_EQ(Logged("System is replaying, so can not start record"), 1);
  EXPECT_FALSE(ReplayRecordController::GetInstance()->IsRecording());
  manager->SaveRecordToFile();
  EXPECT_EQ(Logged("system is replaying now can not save file."), 1);

  ASSERT_TRUE(RunUntil([&] { return Status() == "ReplayDone."; }));
  manager->StartRecording();
  RunFrames(2);
  manager->LoadRecordFromFile();
  EXPECT_EQ(Logged("system is recording now can not load replay file."), 1);
  auto* recorder = ReplayRecordController::GetInstance();
  // A stop closes the recording for good, unlike a pause, so resuming afterwards must not open it
  // again.
  recorder->StopRecording();
  recorder->ResumeRecording();
  EXPECT_FALSE(recorder->IsRecording()) << "resuming needs an open recording";
}

// The first four headers are refused whole: half the JSON, an unknown entity type, a wrong type at
// the root and an index that is text. The last two are well formed but name a template by a path
// that does not exist, which costs only that group its actors.
TEST_F(ReplayTest, AnUntrustworthyHeaderPlaysNothing) {
  Record(2);
  Publish();
  const std::string good = *engine::ReadFile(ReplaySystemDefine::GetPlayModeProcessFilePath());
  const struct {
    std::string header;
    std::string logged;
  } cases[] = {
      {good.substr(0, good.size() / 2), "replay header is malformed"},
      {engine::ReplaceAll(good, "\"ReplayEntity\"", "\"System.IO.File\""), "replay header is malformed"},
      {engine::ReplaceAll(good, "\"$type\":\"ReplayProgress\"", "\"$type\":\"Other\""), "replay header is malformed"},
      {engine::ReplaceAll(good, "\"entityIndex\":10000", "\"entityIndex\":\"x\""), "replay header is malformed"},
      {engine::ReplaceAll(good, "\"mTemplateName\":\"Ozrin\"", "\"mTemplateName\":\"../Ozrin\""),
       "no actor template Prefabs/Actor/../Ozrin"},
      {engine::ReplaceAll(good, "\"mTemplateName\":\"Quenby\"", "\"mTemplateName\":\"Actor/Quenby\""),
       "no actor template Prefabs/Actor/Actor/Quenby"},
  };
  for (const auto& [header, logged] : cases) {
    ASSERT_TRUE(engine::ReplaceFile(ReplaySystemDefine::GetPlayModeProcessFilePath(), header));
    manager->LoadRecordFromFile();
    // The load goes on over several frames, so the log is read only after they have run.
    RunFrames(30);
    EXPECT_GE(Logged(logged), 1) << header;
  }
  // This is the state after the last case, where only Quenby's name was changed.
  EXPECT_EQ(engine::FindObject("Stage/Quenby(Clone)"), nullptr);
  EXPECT_NE(engine::FindObject("Stage/Ozrin(Clone)"), nullptr) << "the other groups still play";
}

// What counts is that each file is played without a crash or a hang. The cases cut the text in the
// middle of a line, double or drop separators, give numbers too large for a float, name an unknown
// entity and use nan. Only the unknown entity has a log line to look for.
TEST_F(ReplayTest, CutAndMutatedStateFilesAreReadCleanly) {
  Record(3);
  Publish();
  const std::string good = *engine::ReadFile(ReplaySystemDefine::GetPlayModeSaveFilePath());
  const std::string cases[] = {
      good.substr(0, good.size() / 3),
      good.substr(0, good.size() - 7),
      engine::ReplaceAll(good, ";", ";;"),
      engine::ReplaceAll(good, ",", "e9999,"),
      engine::ReplaceAll(good, "|", ""),
      "99999;1;1,2,3||||\n" + good,
      "10001;1;nan,0,0||||\n",
      std::string("\0\xff\n;;;\n", 7),
  };
  for (const std::string& state : cases) {
    ASSERT_TRUE(engine::ReplaceFile(ReplaySystemDefine::GetPlayModeSaveFilePath(), state));
    manager->LoadRecordFromFile();
    RunFrames(200);
  }
  EXPECT_GE(Logged("@ entity dictionary has no entityIndex: 99999"), 1);
}

TEST(ReplayEntityTest, OnlyTheStatesOfTheTickAreAppliedAndADuplicateDoesNotBlock) {
  // The object is created in this world, so the world has to outlive it.
  engine::World world({});
  engine::SceneObject& thing = engine::CreateObject("Thing");
  ReplayEntity entity;
  entity.PrepareForReplay(&thing);
  for (const char* text : {"1,0,0|||", "2,0,0|||", "3,0,0|0,90,0||"}) {
    // The queue's length picks the tick: the first two states arrive at lengths 0 and 1 and get
    // tick 1, the third arrives at length 2 and gets tick 2.
    ASSERT_TRUE(entity.ParsingStateData(entity.QueuedStates() == 2 ? 2 : 1, 10001, text));
  }
  ASSERT_TRUE(entity.ParsingStateData(5, 10001, "|0,0,45||"));
  // Both states of tick 1 leave the queue in one call. Taking just one would leave the other at
  // the front and hold up every later tick.
  entity.SynchronizeEntity(1);
  EXPECT_EQ(thing.LocalPosition().x, 2) << "both states of tick 1 are applied in order";
  entity.SynchronizeEntity(2);
  EXPECT_EQ(thing.LocalPosition().x, 3);
  EXPECT_NEAR(thing.LocalEuler().y, 90, 1e-3);
  // Nothing is stored for tick 4, and the state of tick 5 must wait in the queue and not be
  // applied early.
  entity.SynchronizeEntity(4);
  EXPECT_EQ(entity.QueuedStates(), 1u);
  entity.SynchronizeEntity(5);
  EXPECT_NEAR(thing.LocalEuler().z, 45, 1e-3);
  EXPECT_EQ(thing.LocalPosition().x, 3) << "a line without a position leaves it";
  // A part that is not a number, or a vector of two, refuses the whole line, and nothing of it may
  // reach the queue.
  EXPECT_FALSE(entity.ParsingStateData(6, 10001, "1,x,0|||"));
  EXPECT_FALSE(entity.ParsingStateData(6, 10001, "1,2|||"));
  EXPECT_EQ(entity.QueuedStates(), 0u);
}

TEST(ReplayNumberTest, NumbersKeepSevenDigitsAndAPointWhateverTheLocale) {
  // The global locale is shared by the whole process, so the old one is kept and put back at the
  // end.
  const std::locale old = std::locale::global(std::locale("C"));
  try {
    // German writes a decimal comma, which would clash with the commas between a vector's numbers.
    // Where that locale is not installed the exception is dropped and the checks run in the plain
    // one.
    std::locale::global(std::locale("de_DE.UTF-8"));
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ReplayNumber(1.5f), "1.5");
  EXPECT_EQ(ReplayNumber(-0.25f), "-0.25");
  // Eight digits are rounded to seven and written with an exponent; the negative zero below loses
  // its sign.
  EXPECT_EQ(ReplayNumber(12345678.f), "1.234568E+07");
  EXPECT_EQ(ReplayNumber(-0.f), "0");
  std::locale::global(old);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// With a last tick of 5, about ten frames are enough, and the 30 run here go well past it. Nobody
// calls SaveRecordToFile, so the recorder must write both files by itself. Nothing moves, which
// leaves just the 9 full lines of tick 0.
TEST_F(ReplayTest, ARecordingStopsByItselfAtItsLastTickAndAZeroTickLengthIsReplaced) {
  ReplayRecordController::GetInstance()->mMaxTimePosition = 5;
  manager->StartRecording();
  RunFrames(30);
  EXPECT_FALSE(ReplayRecordController::GetInstance()->IsRecording());
  std::optional<ReplayProgress> header =
      ReplayProgress::FromJson(*engine::ReadFile(ReplaySystemDefine::GetStrReplayProcessFilePath()));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->mMaxTimePosition, 5);
  EXPECT_EQ(header->mTotalSaveDatalineCount, 9) << "nothing moved after the first tick";

  Publish();
  const std::string text = *engine::ReadFile(ReplaySystemDefine::GetPlayModeProcessFilePath());
  // Only the header's tick length changes, from 0.0333 to 0; the states stay as recorded.
  ASSERT_TRUE(
      engine::ReplaceFile(ReplaySystemDefine::GetPlayModeProcessFilePath(),
                          engine::ReplaceAll(text, "\"mPerRecordInterval\":0.0333", "\"mPerRecordInterval\":0")));
  manager->LoadRecordFromFile();
  ASSERT_TRUE(RunUntil([&] { return Status() == "ReplayDone."; }));
  // A single line shows that the length is checked once for the load and not again at each tick.
  EXPECT_EQ(Logged("@per replay interval is less than 0.0f"), 1);
  // The value is the player's own 0.033 and not the recorded 0.0333, so it cannot have come from
  // the header.
  EXPECT_FLOAT_EQ(ReplayPlayController::GetInstance()->mPerReplayInterval, 0.033f)
      << "the replay keeps the checked length";
}

}  // namespace
}  // namespace game
