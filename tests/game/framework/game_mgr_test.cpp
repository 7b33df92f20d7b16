/*
 * Tests GameMgr, the component that runs a level, from its start through play and pause to the
 * ending and the story after it. Each test first calls StartManagers, which creates the global
 * manager, the event bus and a listener and sets the save pointer. StartLevel then loads a scene
 * with one GameMgr, whose start writes progress to the save and counts the visit in GlobalData.
 * The tests drive that GameMgr directly and read its state, the save and the events heard.
 */
#include "game/framework/game_mgr.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/global_data.h"
#include "game/scenes/effects/glitch_effect.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "support/game_save_fixture.h"

namespace {

using game::GameMgr;
using testing_support::RunFrames;
using testing_support::SaveTest;

/// Hears the level's start and end on the event bus.
class LevelEvents final : public engine::Component {
 public:
  // The bus calls the handler by this name, which StartManagers passes to AddEventListener.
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
    // The position in this list matches the level's number: Level02Printshop stands at 1, like
    // CurrentLevelID in its scene.
    global.LstStringSceneName = {"Level01Harbour", "Level02Printshop"};
    engine::CreateObject("EventManager").Add<game::EventManager>();
    RunFrames();
    save = game::GameSaveManager::Instance();
    events = &engine::CreateObject("Listener").Add<LevelEvents>();
    // StartLevel loads a scene afterwards; without this the listener would go with the old scene
    // and miss the level's events.
    events->object().KeepAcrossScenes();
    for (const char* id : {game::GameEvent::EVENT_ID_GAME_LEVEL_START, game::GameEvent::EVENT_ID_GAME_LEVEL_END}) {
      game::EventManager::Instance()->AddEventListener(id, &events->object(), "OnEvent");
    }
  }

  // Null until StartManagers has run.
  LevelEvents* events = nullptr;
};

TEST_F(LevelTest, TheFirstStartOfALevelMarksItStartedAndGlitchesAndARestartDoesNot) {
  StartManagers();
  save->SelectLevel(1);
  // Marks the level finished beforehand, so that the start has a finished flag to clear; otherwise
  // the check for false below would prove nothing.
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
  // The glitch belongs to the first visit: it is on at a scene count of 1 and off at 2.
  EXPECT_FALSE(again.IsGlitchTime);
}

TEST_F(LevelTest, TheTransportActsOnlyInItsStateAndTheLevelStartIsToldOnce) {
  StartManagers();
  GameMgr& level = StartLevel();
  // None of these three has an effect before StartGame; the state stays Ready.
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
  // The second StartGame and the return from the pause must not announce the start again.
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
  // The number 7 from the scene appears in the tag between fixed text and, as a bare number, as
  // the save's chapter set ID.
  EXPECT_EQ(GameMgr::GetInstance()->GetGameMgrVersionTag(), "_DLC7_");
  EXPECT_TRUE(save->IsDlcGame());
  EXPECT_EQ(save->GetCurrentDlcID(), 7u);
  EXPECT_TRUE(game::GlobalManager::IsDlcGame());
}

}  // namespace

namespace {

TEST_F(LevelTest, LeavingForTheNextLevelSelectsItFirst) {
  StartManagers();
  save->SelectLevel(1);
  GameMgr& level = StartLevel();
  level.NextSceneStringName = "Level03Ferry";
  level.Enter3DScene();
  // Leaving level 1 marks it finished in the save and moves the selection on to 1 + 1 = 2.
  EXPECT_EQ(save->GetSaveData()->CurrentLevelID, 2);
  EXPECT_TRUE(save->GetSaveData()->ArrayLevelSave[1].IsLevelFinished);
  EXPECT_EQ(game::GlobalData::LastLevelID(), 2);
}

TEST_F(LevelTest, TheNearestActorIsInTheListenersRoomAndTheFirstOfEquals) {
  StartManagers();
  GameMgr& level = StartLevel();
  engine::SceneObject& avatar = engine::CreateObject("Avatar");
  avatar.Add<game::Player>().CurrentRoomIndex = 2;
  level.Player = &avatar;
  // The listener stands at the origin in room 2. The first actor is nearest, at distance 1, but in
  // room 1; the other two tie at distance 3, so the earlier one wins.
  const std::vector<std::pair<engine::Vec3, int>> actors = {{{0, 0, 1}, 1}, {{3, 0, 0}, 2}, {{0, 0, -3}, 2}};
  for (const auto& [place, room] : actors) {
    engine::SceneObject& object = engine::CreateObject("Actor");
    object.SetPosition(place);
    game::Actor& actor = object.Add<game::Actor>();
    actor.CurrentRoomIndex = room;
    level.ActorList.emplace_back(&actor);
  }
  // Puts an empty reference in second place, which the search has to step over. It moves the
  // expected actor from index 1 to 2.
  level.ActorList.insert(level.ActorList.begin() + 1, engine::Ref<game::Actor>());
  EXPECT_EQ(level.FindNearestActor(), level.ActorList[2].Get());
}

}  // namespace

namespace {

TEST_F(LevelTest, AfterTheResultTheGlitchLeadsIntoThePostStoryAndNoFurther) {
  StartManagers();
  GameMgr& level = StartLevel();
  engine::SceneObject& camera = engine::CreateObject("MainCamera");
  // The test hands the level no camera, so GameMgr has to find this one and its glitch by itself.
  camera.tag = "MainCamera";
  camera.Add<engine::Camera>();
  game::GlitchEffect& glitch = camera.Add<game::GlitchEffect>();
  glitch.TotalEffectTime = 0.5f;

  level.PlayPostTimeline();
  EXPECT_TRUE(glitch.IsEnabled());
  // Outlasts the half second of the effect, so the glitch ends and the level moves on by itself.
  testing_support::RunSeconds(1.2);
  EXPECT_EQ(level.CurrentLevelState, game::LevelState_PostGame);
  EXPECT_FALSE(glitch.IsEnabled());

  // A late second report of the glitch's end must not push the state past PostGame.
  level.OnFinsishGlitchEffect();
  EXPECT_EQ(level.CurrentLevelState, game::LevelState_PostGame);
}

}  // namespace

namespace {

TEST_F(LevelTest, AForcedStoryPinsTheListenerAtItsMarkEvenWithoutItsWalk) {
  StartManagers();
  GameMgr& level = StartLevel();
  engine::SceneObject& avatar = engine::CreateObject("Avatar");
  game::Player& listener = avatar.Add<game::Player>();
  level.Player = &avatar;
  // No mark exists yet, so this call can only stop the listener and must leave it where it is.
  level.SetPlayerForcePos();
  EXPECT_FALSE(listener.CanMove) << "without a mark the listener still stands still";
  EXPECT_EQ(avatar.Position(), engine::Vec3(0));

  // Set back to true, so that the last check shows the second call clearing it and not a leftover
  // of the first.
  listener.CanMove = true;
  // The mark is found by its object name; only its position is used here.
  engine::CreateObject("ForceTimelinePlayerPos").SetPosition({4, 0, -2});
  level.SetPlayerForcePos();
  EXPECT_EQ(avatar.Position(), engine::Vec3(4, 0, -2));
  EXPECT_FALSE(listener.CanMove);
}

}  // namespace
