/*
 * Tests how names are given, moved, cleared and shown through the flags. Name picks an actor in
 * the input manager and clicks a flag; the flag's key then lands in the actor's KeyIndex and in
 * the saved ActorInfo, and the former bearer loses it in both. Other tests cover the flags' hover,
 * blank slots, automatic naming and the neighbour links used for moving between flags. Throughout,
 * -1 means that no key is held.
 */
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/blank_key_container.h"
#include "game/naming/chooser/answer_name_ui.h"
#include "game/naming/chooser/choose_answer_panel_controller.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/names/name_panel_controller.h"
#include "game/naming/names/naming_helpers.h"
#include "game/save/level_save_data.h"
#include "game/world/actors/actor.h"
#include "support/game_cast.h"
#include "support/game_save_fixture.h"

namespace game {
namespace {

using namespace testing_support;

class NameFlagsTest : public SaveTest {
 protected:
  NameFlagsTest() {
    StartSave();
    level = &engine::CreateObject("GameMgr").Add<GameMgr>();
    level->NameOfLevelEnding1 = "LevelEnding1";
    level->NameOfLevelEnding2 = "LevelEnding2";
    level->NameOfLevelEnding3 = "LevelEnding3";
    input = &engine::CreateObject("InputManager").Add<KestrumInputManager>();
    input->SetCurrentControlMode(ControlMode_Mouse);
    SetCast(*level, 6);
  }

  Actor& ActorAt(int i) const { return *level->ActorList[i]; }
  InteractDragController& FlagAt(int i) const { return *level->NameUIList[i]; }
  int Saved(int actor) const { return save->CurrentLevel()->ActorInfo[actor]; }

  /// A left click on the flag while the actor is picked.
  void Name(int actor, int flag, engine::MouseButton button = engine::MouseButton::Left) {
    // The pick has to be renewed for every name, because a successful click lets it go.
    input->LockedActor = &ActorAt(actor);
    engine::PointerEvent click;
    click.button = button;
    click.pressed = &FlagAt(flag).object();
    FlagAt(flag).Click(click);
  }

  GameMgr* level = nullptr;
  KestrumInputManager* input = nullptr;
};

TEST_F(NameFlagsTest, AGivenNameLeavesItsBearerAndBothChangesAreSaved) {
  Name(4, 5);
  ASSERT_EQ(ActorAt(4).KeyIndex, 5);
  EXPECT_EQ(Saved(4), 5);
  EXPECT_FALSE(input->LockedActor) << "the pick is let go";

  Name(2, 5);
  EXPECT_EQ(ActorAt(2).KeyIndex, 5);
  EXPECT_EQ(ActorAt(4).KeyIndex, -1);
  EXPECT_EQ(Saved(2), 5);
  EXPECT_EQ(Saved(4), -1);
  EXPECT_TRUE(FlagAt(5).Flagged);
  EXPECT_TRUE(FlagAt(5).IsOpenDrag());

  // Clearing goes through the flag and not the actor, yet it must reach both the bearer and the
  // save.
  FlagAt(5).OnClearBtnClick(false);
  EXPECT_EQ(ActorAt(2).KeyIndex, -1);
  EXPECT_EQ(Saved(2), -1);
  EXPECT_FALSE(FlagAt(5).Flagged);
}

TEST_F(NameFlagsTest, AFlagLosesItsHoverWhenItsNameComesIntoUseOrIsFreed) {
  // The flags get a frame to settle first, so the name given next is a change they can notice.
  RunFrames();
  FlagAt(2).Hovered = true;
  ActorAt(0).SetFlag(true, 2);
  RunFrames(6);
  EXPECT_FALSE(FlagAt(2).Hovered) << "also without a clear button of its own";
  FlagAt(2).Hovered = true;
  RunFrames(6);
  EXPECT_TRUE(FlagAt(2).Hovered) << "nothing changed";
}

TEST_F(NameFlagsTest, ClicksThatMayNotNameChangeNothing) {
  // Each attempt breaks one condition: the wrong button, then clicking switched off, then
  // controller mode. CanClickUI is restored before the last, so that refusal comes from the mode
  // alone.
  Name(1, 3, engine::MouseButton::Right);
  level->CanClickUI = false;
  Name(1, 3);
  level->CanClickUI = true;
  input->SetCurrentControlMode(ControlMode_Controller);
  Name(1, 3);
  EXPECT_EQ(ActorAt(1).KeyIndex, -1);
  EXPECT_EQ(Saved(1), -1);
}

TEST_F(NameFlagsTest, ABlankSlotShowsTheNameOfItsKeyAndKeepsItsTextForAKeyWithoutAFlag) {
  BlankKeyContainer& blank = engine::CreateObject("Blank").Add<BlankKeyContainer>();
  blank.ResultText = &engine::CreateObject("Result", &blank.object()).Add<engine::Text>();
  FlagAt(2).IsEraser = true;
  blank.SetFlag(true, 2);
  EXPECT_EQ(blank.ResultText->GetText(), "[ERASE]") << "the name of the flag of key 2";
  // The cast has six flags, so none has key 99. The slot still takes the index, but its text stays
  // as it was.
  blank.SetFlag(true, 99);
  EXPECT_EQ(blank.CurrentKeyIndex, 99);
  EXPECT_EQ(blank.ResultText->GetText(), "[ERASE]") << "no flag holds key 99";
  // Switching off empties the slot even though the key passed, 2, is not the 99 it holds.
  blank.SetFlag(false, 2);
  EXPECT_EQ(blank.CurrentKeyIndex, -1);
  EXPECT_EQ(blank.ResultText->GetText(), "");
}

TEST_F(NameFlagsTest, TheAutomaticNamingLeavesTheLastTwoToThePlayer) {
  engine::CreateObject("Auto").Add<DLCAutoFlagName>().DoAutoFlagName();
  for (int i = 0; i < 6; ++i) {
    // With six actors, 0 to 3 each get the key of their own index, while 4 and 5 stay at -1 in the
    // level and in the save.
    EXPECT_EQ(ActorAt(i).KeyIndex, i < 4 ? i : -1) << i;
    EXPECT_EQ(Saved(i), i < 4 ? i : -1) << i;
  }
}

TEST_F(NameFlagsTest, ANamePanelWithOneFlagWrapsEveryDirectionToIt) {
  // With a single flag, every step leads past the end of the list and has to come back to flag 0
  // instead of null.
  level->NameUIList.resize(1);
  auto& panel = engine::CreateObject("NamePadPanel").Add<NamePanelController>();
  panel.SetControllerDirections();
  for (const auto* neighbour :
       {&FlagAt(0).LeftFlagUI, &FlagAt(0).RightFlagUI, &FlagAt(0).UpFlagUI, &FlagAt(0).DownFlagUI}) {
    EXPECT_EQ(neighbour->Get(), &FlagAt(0));
  }
}

TEST_F(NameFlagsTest, TwoColumnsOfFlagsKnowTheirNeighbours) {
  auto& panel = engine::CreateObject("NamePadPanel").Add<NamePanelController>();
  panel.SetControllerDirections();
  // The rows are 0 1, 2 3 and 4 5. Right of 0 is 1 and below it is 2; left of 0 wraps to the last
  // flag, 5, and up from 1 wraps to the foot of its column, also 5.
  EXPECT_EQ(FlagAt(0).RightFlagUI.Get(), &FlagAt(1));
  EXPECT_EQ(FlagAt(0).LeftFlagUI.Get(), &FlagAt(5));
  EXPECT_EQ(FlagAt(0).DownFlagUI.Get(), &FlagAt(2));
  EXPECT_EQ(FlagAt(1).UpFlagUI.Get(), &FlagAt(5));
}

TEST(TickedNamesTest, EveryRowGivesOneCharacterInActorOrder) {
  EXPECT_EQ(TickedNames({}), "");
  // A missing row still yields a character, so the positions in the string stay in step with the
  // actors.
  EXPECT_EQ(TickedNames({nullptr}), "0");
}

}  // namespace
}  // namespace game
