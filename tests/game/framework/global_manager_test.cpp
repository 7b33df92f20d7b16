/*
 * Exercises GlobalManager with a save manager beside it: the sound catalogue, the step list of an
 * add-on story, chapter lookup, time control and the idle restart. Most tests call Start, which
 * adds the manager, runs frames and then picks up the save manager, and only afterwards set fields
 * by hand. The story tests follow one index held both in GlobalManager and in the save, and check
 * that the two agree. A separate test covers the arithmetic of BlendOverTime.
 */
#include <cmath>

#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/framework/fader.h"
#include "game/framework/glitch_blend.h"
#include "game/framework/global_data.h"
#include "support/game_save_fixture.h"

namespace {

using game::GlobalManager;
using testing_support::SaveTest;

// Id 11 appears in two lists with different names, and Play_Bell has both an infinite type and a
// maximum length. The other entries carry a negative length, an id that is no number and no id at
// all.
constexpr std::string_view kCatalogue = R"(<?xml version="1.0"?>
<Catalogue><SoundBanks><SoundBank><IncludedEvents>
  <Event Id="11" Name="Play_Rain" DurationType="Infinite"/>
  <Event Id="12" Name="Play_Bell" DurationType="Infinite" DurationMax="2.5"/>
  <Event Id="13" Name="Play_Step" DurationMax="-1"/>
  <Event Id="x4" Name="Play_Broken" DurationMax="3"/>
  <Event Name="Play_NoId" DurationMax="3"/>
</IncludedEvents><IncludedEvents><Event Id="11" Name="Play_RainLater"/></IncludedEvents></SoundBank></SoundBanks></Catalogue>)";

class GlobalManagerTest : public SaveTest {
 protected:
  // The type is registered before Start runs, because the tests expect a GameSaveManager instance
  // to exist once the frames have passed.
  GlobalManagerTest() { world.types.Add<game::GameSaveManager>(); }

  GlobalManager& Start() {
    GlobalManager& global = AddGlobalManager();
    testing_support::RunFrames();
    // The instance is fetched after the frames, so save refers to the manager that the start-up
    // left in place.
    save = game::GameSaveManager::Instance();
    return global;
  }
};

TEST_F(GlobalManagerTest, TheCatalogueGivesNamesAndLengthsAndABadEventIsLeftOut) {
  WriteContent("StreamingAssets/Audio/Banks/SoundbanksInfo.xml", kCatalogue);
  GlobalManager& global = Start();
  EXPECT_EQ(global.GetEventName(11), "Play_RainLater") << "the last list that holds the id decides";
  // An infinite event without a maximum reports 1000000. Play_Bell is infinite too, but its stated
  // maximum of 2.5 takes precedence.
  EXPECT_EQ(global.GetEventDuration("Play_Rain"), 1000000);
  EXPECT_EQ(global.GetEventDuration("Play_Bell"), 2.5f);
  // A negative length, an event left out for its id and a name in the wrong case give 0, the same
  // answer as an unknown name.
  EXPECT_EQ(global.GetEventDuration("Play_Step"), 0);
  EXPECT_EQ(global.GetEventDuration("Play_Broken"), 0);
  EXPECT_EQ(global.GetEventDuration("play_bell"), 0);
  EXPECT_EQ(global.GetEventName(99), "");
}

TEST_F(GlobalManagerTest, AMissingOrMalformedCatalogueStillStartsTheManagers) {
  // The empty text stands for a catalogue that was never written; the second round writes one
  // whose tags are not closed.
  for (const std::string_view text : {std::string_view(), std::string_view("<Catalogue><SoundBanks>")}) {
    if (!text.empty()) WriteContent("StreamingAssets/Audio/Banks/SoundbanksInfo.xml", text);
    GlobalManager& global = Start();
    EXPECT_EQ(global.GetEventName(11), "");
    ASSERT_NE(game::GameSaveManager::Instance(), nullptr);
    EXPECT_NE(game::LiveSaveData(), nullptr);
    // Both objects must go before the next round, or its instance check could pass on the save
    // manager of the round before.
    engine::DestroyNow(&global.object());
    engine::DestroyNow(&game::GameSaveManager::Instance()->object());
  }
}

TEST_F(GlobalManagerTest, TheSecondSetsRoadHasSixStepsAndStopsAtTheCredits) {
  GlobalManager& global = Start();
  PlayDlc(kSecondDlc);
  global.InitDLCLogic();
  ASSERT_EQ(global.FlowStatusLogicList.size(), 6u);
  EXPECT_EQ(global.FlowStatusLogicList[2].strParam1, "LevelSecondDlCSub1_CN");
  EXPECT_EQ(global.FindFlowStatusByLevelName("SecondDLCLevel1"), 1);
  EXPECT_EQ(global.FindFlowStatusByLevelName("MovieEstimationScene"), -1);
  // The scenes' graphs read a step's fields by name.
  const engine::Member parameter = engine::Member::Find(&global.FlowStatusLogicList[4], "strParam1");
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter.Get().AsString(), "LevelSecondDlCSub2_CN");

  global.UpdateCurrentFlowStatusIndex(true);
  EXPECT_EQ(save->GetCurrentDLCFlowStatusLogic(), 0);
  // Step 4 is the last but one of six, so one move succeeds and is saved as 5, and the next
  // returns false and leaves the index alone.
  global.CurrentFlowStatusLogicIndex = 4;
  EXPECT_TRUE(global.GotoNextFlowStatus());
  EXPECT_EQ(save->GetCurrentDLCFlowStatusLogic(), 5);
  EXPECT_FALSE(global.GotoNextFlowStatus());
  EXPECT_EQ(global.CurrentFlowStatusLogicIndex, 5);
  EXPECT_EQ(global.GetNextFlowStatusLogic(), nullptr);
  // An index of -1 means that no step has begun: there is no current step, and the next one is the
  // first in the list.
  global.CurrentFlowStatusLogicIndex = -1;
  EXPECT_EQ(global.GetCurrentFlowStatusLogic(), nullptr);
  EXPECT_EQ(global.GetNextFlowStatusLogic(), &global.FlowStatusLogicList[0]);

  save->UpdateCurrentDLCFlowStatusLogic(6);
  EXPECT_EQ(save->GetCurrentDLCFlowStatusLogic(), 5) << "an index past the road is refused";
  // With false the step is read from the save, so the 3 stored here has to reach
  // CurrentFlowStatusLogicIndex.
  save->UpdateCurrentDLCFlowStatusLogic(3);
  global.UpdateCurrentFlowStatusIndex(false);
  EXPECT_EQ(global.CurrentFlowStatusLogicIndex, 3);
  global.EndingLevelIDLastQuestion = 5;
  global.MainMenuGotoLevel(1);
  EXPECT_EQ(global.CurrentFlowStatusLogicIndex, 3) << "a scene off the road keeps the step";
  // Giving level 0 the scene name of step 1 puts it on the road, so choosing it moves the step
  // back from 3 to 1 and saves that.
  global.DLCInfoIns.LstDlcData[1].LstDlcLevelData[0].TagLevelSceneName = "SecondDLCLevel1";
  global.MainMenuGotoLevel(0);
  EXPECT_EQ(global.CurrentFlowStatusLogicIndex, 1) << "continuing resumes at the level's answer step";
  EXPECT_EQ(save->GetCurrentDLCFlowStatusLogic(), 1);
}

TEST_F(GlobalManagerTest, ChaptersAndLevelScenesAreToldFromTheSaveAndTheList) {
  GlobalManager& global = Start();
  global.LstStringSceneName = {"Level01Harbour", "Level02Printshop"};
  // Level ids count from 1 here, so id 1 is entry 0 of the list; id 0 and id 3 fall outside the
  // two entries and give an empty name.
  EXPECT_EQ(game::GlobalUtil::GetSceneNameByLevelID(1), "Level01Harbour");
  EXPECT_EQ(game::GlobalUtil::GetSceneNameByLevelID(0), "");
  EXPECT_EQ(game::GlobalUtil::GetSceneNameByLevelID(3), "");
  EXPECT_FALSE(GlobalManager::IsDlcGame());
  EXPECT_FALSE(global.IsFreeDlc());
  PlayDlc(kFreeDlc);
  EXPECT_TRUE(global.IsFreeDlc());
  // Without an argument the question is about the set being played, with one it is about the set
  // that is passed.
  EXPECT_FALSE(global.IsSecondDlc());
  EXPECT_TRUE(global.IsSecondDlc(kSecondDlc));

  global.EndingLevelIDLastQuestion = 5;
  // The add-on has to be switched off first, so that the menu call below picks a chapter and not a
  // step of the road.
  save->SetDlcGame(false);
  global.MainMenuGotoLevel(7);
  EXPECT_EQ(save->GetSaveData()->CurrentLevelID, 4) << "past the last question the final level is loaded";
}

TEST_F(GlobalManagerTest, FocusStopsTimeUnlessTheGameIsHeld) {
  GlobalManager& global = Start();
  global.OnFocus(false);
  EXPECT_EQ(engine::Time().scale, 0);
  global.OnFocus(true);
  EXPECT_EQ(engine::Time().scale, 1);
  global.PauseTime(true);
  // IsPaused is set by hand on top of PauseTime, and regained focus must then leave the time scale
  // at 0. The flag read below, ispaused, is a different name that differs in case alone.
  global.IsPaused = true;
  global.OnFocus(true);
  EXPECT_EQ(engine::Time().scale, 0);
  EXPECT_TRUE(global.ispaused);

  global.SetKeyEnable(game::EnableKeyBroud::All, false);
  EXPECT_TRUE(global.IsMove && global.IsSelectName && global.IsOpenQuestion && global.IsForwardOrBack &&
              global.IsPlayOrPause && global.IsResetGame && global.IsOpenBullet);
}

TEST(GlitchBlendTest, AGlitchOfNoLengthGivesItsEndValue) {
  // With no time passed and no length a plain division would be 0/0, which is not a number, so a
  // zero length has to be handled before dividing.
  EXPECT_EQ(game::BlendOverTime(0.2f, 0.8f, 0, 0), 0.8f);
  EXPECT_FALSE(std::isnan(game::BlendOverTime(0, 1, 0.5f, 0)));
  EXPECT_FLOAT_EQ(game::BlendOverTime(0, 1, 0.5f, 2), 0.25f);
  // The blend is not clamped: 2.2 of 2 seconds gives 1.1, past the end value.
  EXPECT_FLOAT_EQ(game::BlendOverTime(0, 1, 2.2f, 2), 1.1f);
}

}  // namespace

namespace {

TEST_F(GlobalManagerTest, AnIdleExhibitionBuildStartsOverAndForgetsTheRun) {
  AddScene("Title", "[]");
  AddScene("Level02Printshop", "[]");
  GlobalManager& global = Start();
  // The manager must survive the two scene loads below, since it is the one that measures the idle
  // time.
  global.object().KeepAcrossScenes();
  global.ExproGameRestartInTime = true;
  global.RestartTime = 2;
  game::GlobalData::AddSceneTimes("Level02Printshop");

  ASSERT_TRUE(engine::Scenes().Load("Title"));
  testing_support::RunSeconds(3);
  EXPECT_EQ(game::GlobalData::GetSceneTimes("Level02Printshop"), 1) << "the title screen never restarts";

  ASSERT_TRUE(engine::Scenes().Load("Level02Printshop"));
  // One second is below the limit of 2, and the three seconds on the title screen must not have
  // been carried over. Another 1.5 make 2.5 and trigger the restart.
  testing_support::RunSeconds(1);
  EXPECT_EQ(game::GlobalData::GetSceneTimes("Level02Printshop"), 1);
  testing_support::RunSeconds(1.5);
  EXPECT_EQ(game::GlobalData::GetSceneTimes("Level02Printshop"), 0);
  // Clearing the counts and reaching the title need not fall in the same frame, so a running fade
  // is accepted as well.
  EXPECT_TRUE(game::Initiate::IsFading() || engine::Scenes().ActiveName() == "Title");
}

}  // namespace
