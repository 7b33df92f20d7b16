#include "game/framework/game_mgr.h"
#include "engine/scene/scenes.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/global_data.h"
#include "support/game_save_fixture.h"

namespace {

using game::GameMgr;
using testing_support::RunFrames;
using testing_support::SaveTest;

/// Hears the level's start and end on the event bus.
class LevelEvents final : public engine::Component {
 public:
  static void Describe(engine::Type<LevelEvents>& type) { type.Method("OnEvent", &LevelEvents::OnEvent); }
  void OnEvent(const game::GameEvent& event) { heard.push_back(event.type); }
  std::vector<std::string> heard;
};

class LevelTest : public SaveTest {
 protected:
  LevelTest() {
    world.types.Add<GameMgr, game::GameSaveManager>();
    AddScene("Level02Printshop",
             R"([{"name": "Level", "components": [{"type": "GameMgr", "CurrentLevelID": 1, "TotalGlitchTime": 10}]}])");
  }

  GameMgr& StartLevel() {
    EXPECT_TRUE(engine::Scenes().Load("Level02Printshop"));
    RunFrames(2);
    return *GameMgr::GetInstance();
  }

  void StartManagers() {
    game::GlobalManager& global = AddGlobalManager(0);
    global.LstStringSceneName = {"Level01Harbour", "Level02Printshop"};
    engine::CreateObject("EventManager").Add<game::EventManager>();
    RunFrames();
    save = game::GameSaveManager::Instance();
    events = &engine::CreateObject("Listener").Add<LevelEvents>();
    events->object().KeepAcrossScenes();
    for (const char* id : {game::GameEvent::EVENT_ID_GAME_LEVEL_START, game::GameEvent::EVENT_ID_GAME_LEVEL_END}) {
      game::EventManager::Instance()->AddEventListener(id, &events->object(), "OnEvent");
    }
  }

  LevelEvents* events = nullptr;
};

TEST_F(LevelTest, TheFirstStartOfALevelMarksItStartedAndGlitchesAndARestartDoesNot) {
  StartManagers();
  save->SelectLevel(1);
  save->LevelFinished();
  GameMgr& level = StartLevel();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Ready);
  EXPECT_EQ(level.CurrentLevelState, game::LevelState_GamePlaying);
  EXPECT_TRUE(save->IsLevelSheelFinished());
  EXPECT_FALSE(save->IsLevelFinished());
  EXPECT_EQ(game::GlobalData::GetSceneTimes("Level02Printshop"), 1);
  EXPECT_EQ(game::GlobalData::LastLevelID(), 1);
  EXPECT_TRUE(level.IsGlitchTime);
  EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("LevelID":1,"IsLevelFrontFinished":true,"IsLevelFinished":false)"));

  GameMgr& again = StartLevel();
  EXPECT_EQ(game::GlobalData::GetSceneTimes("Level02Printshop"), 2);
  EXPECT_FALSE(again.IsGlitchTime);
}

TEST_F(LevelTest, TheTransportActsOnlyInItsStateAndTheLevelStartIsToldOnce) {
  StartManagers();
  GameMgr& level = StartLevel();
  level.PauseGame();
  level.ResumeGame();
  level.FastForwardGame();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Ready);

  level.StartGame();
  level.StartGame();
  level.ResumeGame();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Play);
  level.PauseGame();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Pause);
  level.FastBackwardGame();
  level.ResumeGame();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Play);
  EXPECT_EQ(events->heard, std::vector<std::string>{"EVENT_ID_GAME_LEVEL_START"});

  const int tutorials = save->GetTutorialFinishedCounts();
  level.OnGameEnding();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Ending);
  EXPECT_EQ(events->heard.back(), "EVENT_ID_GAME_LEVEL_END");
  level.RestartGame();
  EXPECT_EQ(save->GetTutorialFinishedCounts(), tutorials) << "a restart from the ending counts no tutorial";
}

TEST_F(LevelTest, AChapterSetLevelHasAVersionTagAndTellsTheSave) {
  StartManagers();
  AddScene("DlcLevel", R"([{"name": "Level", "components": [{"type": "GameMgr", "DlcVersionTag": 7}]}])");
  ASSERT_TRUE(engine::Scenes().Load("DlcLevel"));
  RunFrames(2);
  EXPECT_EQ(GameMgr::GetInstance()->GetGameMgrVersionTag(), "_DLC7_");
  EXPECT_TRUE(save->IsDlcGame());
  EXPECT_EQ(save->GetCurrentDlcID(), 7u);
  EXPECT_TRUE(game::GlobalManager::IsDlcGame());
}

}  // namespace
