/*
 * Runs the graph nodes and trigger components directly, without a full scene, and checks their
 * effect on the save, the global state and a Graph that counts received events. Nodes are built on
 * the spot and called through Invoke, while the trigger and the clip are driven through their own
 * event methods. Objects that a node looks up, such as a graph, a text manager or a save, are
 * created at the point in each test where they should begin to matter.
 */
#include "engine/graph/graph.h"
#include "engine/physics/collider.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/nodes/graph_event_behaviour.h"
#include "game/framework/nodes/level_nodes.h"
#include "game/framework/nodes/scene_nodes.h"
#include "support/game_save_fixture.h"

namespace {

using testing_support::SaveTest;
namespace nodes = game::nodes;

TEST_F(SaveTest, TheDrugClearsEveryLevelInOneWriteAndTheOtherChoicesEndTheGame) {
  game::GlobalManager& global = AddGlobalManager(0);
  StartSave();
  // All five levels are filled, so a node that cleared just the selected one would be caught.
  for (int level = 0; level < 5; ++level) {
    save->SelectLevel(level);
    save->GameSaveManagerSaveActorInfo(0, 3);
    save->SetAnswerInfo(0, "3");
  }
  int writes = 0;
  // The counter is registered after the levels are filled, so writes made by the set-up do not
  // count. A clear that saved level by level would give 5 and not 1.
  save->RegisteCallBackEvent({save.Get(), [&](game::KestrumGameSaveData*) { ++writes; }}, {}, {});
  nodes::OnChooseDrug().Invoke();
  EXPECT_EQ(writes, 1);
  for (const game::KestrumLevelSaveData& level : save->GetSaveData()->ArrayLevelSave) {
    EXPECT_EQ(level.ActorInfo[0], -1);
    EXPECT_EQ(level.AnswerInfo[0], "");
  }
  EXPECT_FALSE(save->IsGameFinished());
  EXPECT_TRUE(save->GetLastQuestion()->IsDetective);
  EXPECT_TRUE(global.NeedPlayEndingVideo && global.PlayLogoMovieAfterEndingVideo);
  EXPECT_TRUE(nodes::IsEndingChooseDetective().Invoke());
  EXPECT_FALSE(nodes::IsEndingChooseLodger().Invoke());

  // This choice ends the game, whereas the drug above left it unfinished.
  nodes::OnChooseAshtray().Invoke();
  EXPECT_TRUE(save->IsGameFinished());
}

TEST(NodeValuesTest, MovementsDrivenByTheGraphFollowTheTimeLeft) {
  struct Case {
    float left, total, expected;
  };
  // The value runs from 2 to 10 as the time left falls: 2 of 4 left is halfway, 2 + 8 * 0.5 = 6.
  // Time below zero is not clamped, so -4 of 4 gives 2 + 8 * 2 = 18. A total of 0 gives the end
  // value and avoids a division by zero.
  for (const Case c : {Case{4, 4, 2}, Case{0, 4, 10}, Case{2, 4, 6}, Case{-4, 4, 18}, Case{0, 0, 10}}) {
    EXPECT_FLOAT_EQ(nodes::ValueAtTimeLeft(2, 10, c.left, c.total), c.expected) << c.left << " of " << c.total;
  }
  EXPECT_TRUE(nodes::IsChangeLastLevelID().Invoke(2));
  EXPECT_TRUE(nodes::IsChangeLastLevelID().Invoke(3));
  EXPECT_FALSE(nodes::IsChangeLastLevelID().Invoke(1));
  EXPECT_FALSE(nodes::IsChangeLastLevelID().Invoke(4));
}

TEST_F(SaveTest, TheActressWalksAlongTheFloorAndVoicesFollowTheLanguage) {
  engine::SceneObject& actress = engine::CreateObject("Actress");
  // One of two is halfway, so x and z become 5. The height of 5 at both ends is not taken over.
  nodes::UpdateActressPosition().Invoke(actress, 1, 2, {0, 5, 0}, {10, 5, 10});
  EXPECT_EQ(actress.Position(), engine::Vec3(5, 0, 5));

  EXPECT_EQ(nodes::GetCurrentSoundEventName().Invoke("Ada_01"), "") << "no texts, no language";
  // The node has its own fallback text, spelled differently from the manager's Undefined, and
  // comparisons must use this exact spelling.
  EXPECT_EQ(nodes::GetTextByTag().Invoke(""), "undifned");
  game::LocalizationManager& texts = engine::CreateObject("Texts").Add<game::LocalizationManager>();
  // The language decides the prefix in front of the voice name, and a language other than 0 and 1
  // gives no event at all.
  const std::vector<std::pair<int, std::string>> voices = {{0, "Play_CVO_Ada_01"}, {1, "Play_EVO_Ada_01"}, {2, ""}};
  for (const auto& [language, event] : voices) {
    texts.currentLanguageID = language;
    EXPECT_EQ(nodes::GetCurrentSoundEventName().Invoke("Ada_01"), event);
  }
}

TEST_F(SaveTest, AGraphEventClipSendsItsEventOnceAndOnlyToAGraph) {
  nodes::GraphEventBehaviour clip;
  clip.EventString = "FinishChangeName";
  // With no graph to receive it, the event is neither marked as sent nor recorded, so the same
  // clip can still send it later.
  clip.OnPlay();
  EXPECT_FALSE(clip.HaveSent);
  EXPECT_FALSE(game::GlobalData::IsGraphEventSentBefore("FinishChangeName"));

  engine::Graph& graph = engine::CreateObject("Graph").Add<engine::Graph>();
  clip.OnPlay();
  // The second play must not send again, since HaveSent was set by the first.
  clip.OnPlay();
  EXPECT_EQ(graph.TimesReceived("FinishChangeName"), 1);
  EXPECT_TRUE(game::GlobalData::IsGraphEventSentBefore("FinishChangeName"));
}

TEST_F(SaveTest, ATutorialTriggerSendsItsEventAtItsOwnStepOnce) {
  StartSave();
  engine::Graph& graph = engine::CreateObject("Graph").Add<engine::Graph>();
  engine::SceneObject& player = engine::CreateObject("Listener");
  player.tag = "Player";
  engine::Collider& body = player.Add<engine::BoxCollider>();
  engine::SceneObject& volume = engine::CreateObject("Volume");
  volume.Add<engine::BoxCollider>();
  nodes::FollowUpStopTrigger& trigger = volume.Add<nodes::FollowUpStopTrigger>();
  trigger.EventString = "FinishMoveFirst";
  testing_support::RunFrames();
  EXPECT_FALSE(trigger.collider->IsEnabled()) << "off until the graph switches it on";

  // The collider is switched on as a graph would do it, and the entries below are direct calls, so
  // no physics step is needed.
  trigger.SetColliderActived(true);
  trigger.OnTriggerEnter(body);
  // An entry at the wrong tutorial step sends nothing and does not use the trigger up; the same
  // body sets it off once the count is 1.
  EXPECT_EQ(graph.TimesReceived("FinishMoveFirst"), 0);
  save->SetTutorialFinishedCounts(1);
  trigger.OnTriggerEnter(body);
  trigger.OnTriggerEnter(body);
  EXPECT_EQ(graph.TimesReceived("FinishMoveFirst"), 1);
  EXPECT_FALSE(trigger.collider->IsEnabled());
}

}  // namespace

namespace {

TEST_F(SaveTest, AForcedTimelineNeedsAStoryTimelineInTheScene) {
  engine::SceneObject& level = engine::CreateObject("Level");
  game::GameMgr& manager = level.Add<game::GameMgr>();
  nodes::PlayTimeline().Invoke("LevelSecondDlCSub1_CN", {});
  // The scene has a GameMgr but no story timeline, so the request must leave the state at Ready
  // and log nothing with the timeline's name.
  EXPECT_EQ(manager.CurrentGameState(), game::GameMgr::GameState_Ready);
  EXPECT_EQ(testing_support::Logged("LevelSecondDlCSub1_CN"), 0);
}

}  // namespace
