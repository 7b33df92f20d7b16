/*
 * Checks the record of which rooms the listener stayed in and when, and of which actor spoke in
 * which room, from gathering it in story time to saving, loading and deleting it. The collector
 * takes its time from the current timeline, so tests move the story's director and then report a
 * room. Listener blocks are merged when the level ends, and the result is written to one file that
 * the next collector loads. Heard time is the overlap of a voice with the listener's stays in the
 * actor's room.
 */
#include "engine/core/files.h"
#include "game/timeline/coverage/actor_voice_collector.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

/// Three rooms and two actors of level 0, a collector, and a story whose time the test sets.
class CoverageTest : public StoryTest {
 protected:
  // Builds the level first, then a story of 100 s, long enough for the latest time a test sets, 60
  // s. The story is made current by hand and is not played through the manager.
  CoverageTest() {
    Spawn(R"([
      {"name": "Hall", "components": [{"type": "RoomController", "RoomIndex": 0}]},
      {"name": "Store", "components": [{"type": "RoomController", "RoomIndex": 1}]},
      {"name": "Yard", "components": [{"type": "RoomController", "RoomIndex": 2}]},
      {"name": "Ada", "components": [{"type": "Actor", "ActorIndex": 0}]},
      {"name": "Bo", "components": [{"type": "Actor", "ActorIndex": 1}]},
      {"name": "Level", "components": [{"type": "GameMgr"}]}])");
    auto& timelines = engine::CreateObject("Timelines").Add<TimelineManager>();
    engine::Director& director = MakeDirector(MakeTimeline(R"({"tracks": [], "fixed_duration": 100})"));
    story = &director.object().Add<OneTimeline>();
    story->Init(&director, "Story");
    timelines.CurrentTimeline = story;
  }

  // Makes a new collector on each call, with its data manager already on the same object, and runs
  // frames so that both have started. A stored record must therefore be in place before this is
  // called.
  ActorVoiceCollector& Collector() {
    auto& holder = engine::CreateObject("Collector");
    holder.Add<ActorVoiceCollectorDataManager>();
    auto& collector = holder.Add<ActorVoiceCollector>();
    RunFrames();
    return collector;
  }

  // Moves only the director's clock. No frame is run, so the time stays exactly where the test
  // puts it.
  void At(double seconds) { story->Get<engine::Director>()->SetTime(seconds); }

  // A missing file reads as an empty string, which lets a test check that nothing has been saved.
  static std::string Stored() { return engine::ReadFile(PlayerCollectVoiceData::FilePath()).value_or(""); }

  OneTimeline* story;
};

TEST_F(CoverageTest, ListenerBlocksAreMergedWhenTheLevelEnds) {
  ActorVoiceCollector& collector = Collector();
  collector.AfterTimelineInitOver();
  auto& rooms = *collector.m_arrayPlayerInRoomGroup;
  // Room 0 is out of order: sorted, {7, 9} and {8, 12} overlap and become {7, 12}. In room 1 the
  // blocks only touch at 5 and stay apart. In room 2 {2, 4} lies inside {0, 10} and vanishes into
  // it.
  rooms[0].LstPlayerTimeData = {{7, 9}, {0, 5}, {8, 12}};
  rooms[1].LstPlayerTimeData = {{0, 5}, {5, 8}};
  rooms[2].LstPlayerTimeData = {{0, 10}, {2, 4}};
  collector.StopPlayerTimeTick(GameMgr::GameState_Pause);
  EXPECT_EQ(Stored(), "") << "only the ending or a restart saves";
  collector.StopPlayerTimeTick(GameMgr::GameState_Ending);
  EXPECT_EQ(rooms[0].LstPlayerTimeData, (std::vector<PlayerTimeData>{{0, 5}, {7, 12}}));
  EXPECT_EQ(rooms[1].LstPlayerTimeData, (std::vector<PlayerTimeData>{{0, 5}, {5, 8}}));
  EXPECT_EQ(rooms[2].LstPlayerTimeData, (std::vector<PlayerTimeData>{{0, 10}}));
  EXPECT_THAT(Stored(), testing::StartsWith(R"({"LevelID":0,"ArrayPlayerInRoomGroup":[{"RoomIndex":0,)"));
}

TEST_F(CoverageTest, TheListenerIsFollowedInStoryTime) {
  ActorVoiceCollector& collector = Collector();
  collector.AfterTimelineInitOver();
  // Room 1 is entered at 10 and the block grows to {10, 14}. After the visit to room 2, the story
  // is back at 12, inside that block, so no second block is opened, and the update at 13 does not
  // pull the end back from 14.
  At(10);
  collector.UpdatePlayerRoomIndex(1);
  At(14);
  collector.UpdatePlayerRoomIndex(1);
  At(20);
  collector.UpdatePlayerRoomIndex(2);
  At(12);
  collector.UpdatePlayerRoomIndex(1);
  At(13);
  collector.UpdatePlayerRoomIndex(1);
  EXPECT_EQ(collector.GetPlayerInRoomGroup(1)->LstPlayerTimeData, (std::vector<PlayerTimeData>{{10, 14}}))
      << "coming back inside a block continues it";

  // After this call the next update opens a new block even though the room is the same. Without
  // the break, the block {10, 14} could be stretched across the jump to 50.
  collector.ForwardOrBackward();
  At(50);
  collector.UpdatePlayerRoomIndex(1);
  At(52);
  collector.UpdatePlayerRoomIndex(1);
  EXPECT_EQ(collector.GetPlayerInRoomGroup(1)->LstPlayerTimeData.back(), (PlayerTimeData{50, 52}))
      << "the time skipped over is not counted";

  // Index 9 points past the blocks room 1 has. The update opens a new block at 60 and leaves its
  // end at 0 until a later update fills it in.
  collector.m_nLastUpdatePlayerInfoIndex = 9;
  At(60);
  collector.UpdatePlayerRoomIndex(1);
  EXPECT_EQ(collector.GetPlayerInRoomGroup(1)->LstPlayerTimeData.back(), (PlayerTimeData{60, 0}))
      << "a stale block is taken as a change of room";

  // With no current timeline there is no story time, so the update records nothing. A room index
  // past the last gives a null group.
  TimelineManager::GetInstance()->CurrentTimeline = nullptr;
  collector.UpdatePlayerRoomIndex(0);
  EXPECT_TRUE(collector.GetPlayerInRoomGroup(0)->LstPlayerTimeData.empty()) << "no story, no time";
  EXPECT_EQ(collector.GetPlayerInRoomGroup(7), nullptr);
}

TEST_F(CoverageTest, TheHeardShareOfAVoiceIsItsOverlapWithTheListenersStays) {
  ActorVoiceCollector& collector = Collector();
  collector.AfterTimelineInitOver();
  (*collector.m_arrayPlayerInRoomGroup)[0].LstPlayerTimeData = {{5, 12}, {15, 30}};
  // Voices are filed under the room the actor is in when the time is reported, so the room is set
  // first.
  engine::FindObject("Ada")->Get<Actor>()->CurrentRoomIndex = 0;
  // The arguments are actor, start and end. The second call has the same start, so it lengthens
  // the block to {10, 20} and adds no other. Actor 3 does not exist and leaves no trace in the
  // data checked here.
  collector.UpdateActorTime(0, 10, 10);
  collector.UpdateActorTime(0, 10, 20);
  collector.UpdateActorTime(3, 10, 20);
  EXPECT_EQ(collector.GetCollectionData()[0][0].LstAcVoiceTimeData, (std::vector<ActorVoiceTimeData>{{10, 20}}));
  auto& rate = engine::CreateObject("Rate").Add<ActorVoiceCollectorGizmos>();
  RunFrames();
  // The voice from 10 to 20 meets the stay {5, 12} for 2 s and the stay {15, 30} for 5 s, which
  // makes 7.
  EXPECT_FLOAT_EQ(rate.HeardSeconds(), 7);
  RunSeconds(0.1);
  EXPECT_FLOAT_EQ(rate.DebugTotalLevelCollectionTime, 0) << "no total voice time, and no division by it";

  // An actor in no room has no group to file its voice under, so the call logs one message.
  engine::FindObject("Bo")->Get<Actor>()->CurrentRoomIndex = -1;
  collector.UpdateActorTime(1, 3, 4);
  EXPECT_EQ(Logged("acIndis is not found"), 1);
}

/// A stored record of `rooms` room groups and of voice groups at (room, actor) `groups`: the listener stood in room 0
/// from 1 to 2 s, and actor 1 spoke in room 2 from 4 to 6 s.
std::string StoredRecord(int level, int rooms, const std::vector<std::pair<int, int>>& groups) {
  // Each room group is written with RoomIndex 0, so only its position in the array tells the rooms
  // apart. The doubled braces are literal ones in a fmt string.
  std::string text = fmt::format(R"({{"LevelID": {}, "ArrayPlayerInRoomGroup": [)", level);
  for (int room = 0; room < rooms; ++room) {
    text += fmt::format(R"({}{{"RoomIndex": 0, "LstPlayerTimeData": [{}]}})", room ? ", " : "",
                        room ? "" : R"({"TimeOfStarting": 1, "TimeOfEnding": 2})");
  }
  text += R"(], "LstNpcVoiceRoomDataCollection": [)";
  // Only the pair of room 2 and actor 1 gets a voice block; the other groups are written empty. A
  // list without that pair holds no voice time.
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const auto [room, actor] = groups[index];
    text += fmt::format(R"({}{{"ActorIndex": {}, "RoomIndex": {}, "LstAcVoiceTimeData": [{}]}})", index ? ", " : "",
                        actor, room, room == 2 && actor == 1 ? R"({"TimeOfStarting": 4, "TimeOfEnding": 6})" : "");
  }
  return text + "]}";
}

/// Every room and actor, room by room, as a chapter writes them.
std::vector<std::pair<int, int>> Grid(int rooms, int actors) {
  std::vector<std::pair<int, int>> pairs;
  for (int room = 0; room < rooms; ++room) {
    for (int actor = 0; actor < actors; ++actor) pairs.emplace_back(room, actor);
  }
  return pairs;
}

TEST_F(CoverageTest, TheStoredRecordIsReadWithCare) {
  // kept says whether the stored times survive loading, faults how many index errors are logged,
  // and another_chapters whether the record is turned down with the message for a foreign chapter
  // set.
  struct Case {
    const char* name;
    std::string stored;
    bool kept;
    int faults;
    bool another_chapters;
  };
  // Entry 1 of the grid is room 0 with actor 1. Changing it to actor 9 keeps six groups but leaves
  // one that fits no actor.
  std::vector<std::pair<int, int>> stray_actor = Grid(3, 2);
  stray_actor[1] = {0, 9};
  // The level has three rooms and two actors. One count that does not fit is not enough to turn a
  // record down: four room groups with a 3 by 2 voice grid are kept with one fault. Only when room
  // groups and voice grid both describe another level, as 4 rooms with a 4 by 3 grid, is it taken
  // as foreign. Unreadable text and another level number are dropped with neither message.
  const Case cases[] = {
      {"no JSON", "not json at all", false, 0, false},
      {"another level", StoredRecord(3, 3, Grid(3, 2)), false, 0, false},
      {"this chapter's", StoredRecord(0, 3, Grid(3, 2)), true, 0, false},
      {"this chapter's, with only the group that spoke", StoredRecord(0, 3, {{2, 1}}), true, 0, false},
      // This chapter's own record with data that does not fit: what fits is kept, and each stray part is said once,
      // though the scene loads the record twice.
      {"an actor past the last", StoredRecord(0, 3, stray_actor), true, 1, false},
      {"a room past the last",
       StoredRecord(0, 3,
                    [] {
                      auto pairs = Grid(3, 2);
                      pairs.emplace_back(3, 0);
                      return pairs;
                    }()),
       true, 1, false},
      {"a room group too many", StoredRecord(0, 4, Grid(3, 2)), true, 1, false},
      {"a room group too few", StoredRecord(0, 2, Grid(3, 2)), true, 0, false},
      // Level 0 of another chapter set, which wrote every room and actor of its own.
      {"another chapter's with more", StoredRecord(0, 4, Grid(4, 3)), false, 0, true},
      {"another chapter's with fewer", StoredRecord(0, 2, Grid(2, 2)), false, 0, true},
  };
  for (const Case& test : cases) {
    ASSERT_TRUE(engine::ReplaceFile(PlayerCollectVoiceData::FilePath(), test.stored));
    // Log counts add up over the whole test, so each case compares against the count from before
    // its own load.
    const int faults_before = Logged("Room or actor index is error");
    const int told_before = Logged("is another chapter's");
    ActorVoiceCollector& collector = Collector();
    collector.AfterTimelineInitOver();
    EXPECT_EQ(collector.GetPlayerInRoomGroup(0)->LstPlayerTimeData.size(), test.kept ? 1 : 0) << test.name;
    EXPECT_EQ(collector.GetCollectionData()[2][1].LstAcVoiceTimeData.size(), test.kept ? 1 : 0) << test.name;
    EXPECT_NE(collector.GetPlayerInRoomGroup(2), nullptr) << test.name << ": the listener is followed in every room";
    EXPECT_EQ(collector.GetPlayerInRoomGroup(3), nullptr) << test.name;
    EXPECT_EQ(Logged("Room or actor index is error") - faults_before, test.faults) << test.name;
    EXPECT_EQ(Logged("is another chapter's") - told_before, test.another_chapters ? 1 : 0) << test.name;
    EXPECT_EQ(collector.m_collectVoiceScriptObject.LevelID, 0) << test.name;
    // What is saved is this chapter's own record, of its three rooms and two actors.
    collector.StopPlayerTimeTick(GameMgr::GameState_Ending);
    const std::string saved = Stored();
    // Counts how often a word occurs in the saved text, searching on from one character past each
    // find.
    const auto count = [&saved](std::string_view word) {
      int found = 0;
      for (auto at = saved.find(word); at != std::string::npos; at = saved.find(word, at + 1)) ++found;
      return found;
    };
    // The saved record has one listener list for each of the three rooms and one voice group for
    // each of the 3 x 2 pairs, whatever number the stored record had.
    EXPECT_EQ(count("LstPlayerTimeData"), 3) << test.name;
    EXPECT_EQ(count("ActorIndex"), 6) << test.name;
    // The stored text has a space after the colon and the saved text has none, so a find here is
    // newly written data and not the old file.
    EXPECT_EQ(count(R"("TimeOfStarting":4)"), test.kept ? 1 : 0) << test.name << ": " << saved;
    // Removes this case's collector before the next one is made, so that two never follow the same
    // story.
    engine::DestroyNow(&collector.object());
  }
  ActorVoiceCollector::DeleteCollectVoiceData();
  EXPECT_FALSE(engine::FileExists(PlayerCollectVoiceData::FilePath()));
}

TEST(VoiceOverlap, FollowsTheFourCases) {
  struct Case {
    PlayerTimeData voice, stay;
    bool met;
    PlayerTimeData heard;
  };
  // The first two cases have one span inside the other, the next two overlap at one end. Spans
  // that only touch, such as {0, 5} and {5, 8}, do not meet, just like spans with a gap.
  const Case cases[] = {
      {{0, 10}, {2, 4}, true, {2, 4}}, {{2, 4}, {0, 10}, true, {2, 4}}, {{5, 10}, {0, 7}, true, {5, 7}},
      {{0, 7}, {5, 10}, true, {5, 7}}, {{0, 5}, {5, 8}, false, {0, 0}}, {{0, 2}, {3, 4}, false, {0, 0}},
  };
  for (const Case& test : cases) {
    PlayerTimeData heard;
    // The overlap comes back through the last two arguments. When the spans do not meet, both read
    // 0 afterwards.
    EXPECT_EQ(ActorVoiceCollector::IsVoiceFixedPlayerAction(test.voice.TimeOfStarting, test.voice.TimeOfEnding, 0,
                                                            test.stay, heard.TimeOfStarting, heard.TimeOfEnding),
              test.met);
    EXPECT_EQ(heard, test.heard);
  }
}

}  // namespace
}  // namespace game
