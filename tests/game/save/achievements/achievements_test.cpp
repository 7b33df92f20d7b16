/*
 * Checks two listeners that turn story and room events into save marks and achievements. The
 * fixture gathers what the achievement manager reports in a list, and the tests call the listener
 * methods directly, in the order the game's events would come.
 */
#include "game/framework/game_mgr.h"
#include "game/save/achievements/achievement_listeners.h"
#include "game/world/rooms/room_controller.h"
#include "support/game_save_fixture.h"

namespace {

using game::AchievementManager;
using testing_support::SaveTest;

class AchievementTest : public SaveTest {
 protected:
  AchievementTest() {
    StartSave();
    AchievementManager& sink = engine::CreateObject("Achievements").Add<AchievementManager>();
    // The lambda's parameter hides the member of the same name, so the list is reached through
    // this.
    sink.activated.Add(
        {&sink, [this](AchievementManager::KestrumAchievement_Typ earned) { this->earned.push_back(earned); }});
    level = &engine::CreateObject("Level").Add<game::GameMgr>();
  }

  std::vector<AchievementManager::KestrumAchievement_Typ> earned;
  game::GameMgr* level = nullptr;
  const game::CustomEvent event{"test"};
};

TEST_F(AchievementTest, RoomsAreCountedInTheBaseGameOnlyAndEachEntryWrites) {
  // Two rooms make the expected mark two digits long, one for each room: 00 means that neither has
  // been entered.
  for (int i = 0; i < 2; ++i) engine::CreateObject("Room").Add<game::RoomController>();
  auto& rooms = engine::CreateObject("Listener").Add<game::KestrumAllLevelAllRoomListener>();
  const auto& marks = save->GetSaveData()->ArrayAllLevelAllRooms;

  level->DlcVersionTag = 7;
  rooms.TimeLineRefresh(event);
  EXPECT_EQ(marks[0], "none");

  level->DlcVersionTag = 0;
  rooms.TimeLineRefresh(event);
  EXPECT_EQ(marks[0], "00");
  int writes = 0;
  // Registered after the refresh, so it counts only the write that the room entry causes, though
  // no mark changes.
  save->RegisteCallBackEvent({save.Get(), [&](game::KestrumGameSaveData*) { ++writes; }}, {}, {});
  rooms.PlayerEnterVessaRoom(event);
  EXPECT_EQ(marks[0], "00") << "the listener is in no room";
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(earned.empty());
}

TEST_F(AchievementTest, AStoryHeardWithoutToolsCountsForItsOwnLevelOnly) {
  auto& quiet = engine::CreateObject("Listener").Add<game::KestrumListenStoryWithoutToolsListener>();
  quiet.LevelID = 1;
  quiet.NoToolAchievement = AchievementManager::ACHIEVEMENT_NOTOOLS_R2;
  // The first end comes in another level and the second after a fast forward, so neither counts. A
  // new start clears the way for the last one.
  level->CurrentLevelID = 0;
  quiet.Story_LevelEnd(event);
  level->CurrentLevelID = 1;
  quiet.Story_FastForward(event);
  quiet.Story_LevelEnd(event);
  EXPECT_TRUE(earned.empty());
  quiet.Story_LevelStart(event);
  quiet.Story_LevelEnd(event);
  EXPECT_EQ(earned, std::vector{AchievementManager::ACHIEVEMENT_NOTOOLS_R2});
}

}  // namespace
