/*
 * Checks naming with keys, from the Flag action to the level save. Name puts the input manager
 * into the state it has when an actor is picked and a flag has focus, then taps the key bound to
 * Flag. The results are read in two places, the actor's KeyIndex and the saved ActorInfo, which
 * must agree; -1 means no name in both.
 */
#include "engine/input/input_feed.h"
#include "engine/input/register.h"
#include "game/framework/game_mgr.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/save/level_save_data.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"
#include "support/game_cast.h"
#include "support/game_save_fixture.h"

namespace game {
namespace {

using namespace testing_support;

/// Naming by keys: the actor is picked, the focus is on a flag, and the Flag action names.
class PadNamingTest : public SaveTest {
 protected:
  PadNamingTest() {
    engine::InstallInput(world);
    StartSave();
    level = &engine::CreateObject("GameMgr").Add<GameMgr>();
    level->NameOfLevelEnding1 = "LevelEnding1";
    level->NameOfLevelEnding2 = "LevelEnding2";
    level->NameOfLevelEnding3 = "LevelEnding3";
    engine::CreateObject("UIRoot").Add<UIRoot>();
    input = &engine::CreateObject("InputManager").Add<KestrumInputManager>();
    input->SetCurrentControlMode(ControlMode_Controller);
    input->playerActions()->LoadBindings("Flag=Key.F;Cancel=Key.Escape");
    // Actors and flags are addressed by their index in the level's lists, and the tests use actors
    // 0 to 3.
    SetCast(*level, 4);
    // The level's start hands the controls back to the avatar; naming comes after it.
    RunFrames(1);
  }

  /// Picks the actor, focuses the flag and presses Flag.
  void Name(int actor, int flag) {
    // The previous target is where control returns once a name is given, which is why the test
    // expects Player afterwards.
    input->PrevMoveTarget = KestrumInputManager::MoveTarget_Player;
    input->CurrentMoveTarget = KestrumInputManager::MoveTarget_NamePad;
    input->LockedActor = level->ActorList[actor];
    input->FocusedUI = level->NameUIList[flag];
    engine::InputFeed::Tap(engine::Key::F);
    RunFrames(3);
  }

  int Saved(int actor) const { return save->CurrentLevel()->ActorInfo[actor]; }

  GameMgr* level = nullptr;
  KestrumInputManager* input = nullptr;
};

TEST_F(PadNamingTest, NamesGivenByKeysAreSavedLikeClickedOnes) {
  Name(1, 2);
  EXPECT_EQ(level->ActorList[1]->KeyIndex, 2);
  EXPECT_EQ(Saved(1), 2);
  EXPECT_EQ(input->CurrentMoveTarget, KestrumInputManager::MoveTarget_Player);

  // Key 2 moves from actor 1 to actor 3, so two entries of the save change with one press.
  Name(3, 2);
  EXPECT_EQ(level->ActorList[3]->KeyIndex, 2);
  EXPECT_EQ(level->ActorList[1]->KeyIndex, -1) << "a name is carried by one actor at a time";
  EXPECT_EQ(Saved(3), 2);
  EXPECT_EQ(Saved(1), -1);
}

TEST_F(PadNamingTest, WithoutAFocusedFlagThePressIsPassedOver) {
  input->PrevMoveTarget = KestrumInputManager::MoveTarget_Player;
  input->CurrentMoveTarget = KestrumInputManager::MoveTarget_NamePad;
  input->LockedActor = level->ActorList[0];
  // With no flag focused there is nothing to give, so the actor stays unnamed and control stays on
  // the name pad.
  input->FocusedUI = nullptr;
  engine::InputFeed::Tap(engine::Key::F);
  RunFrames(3);
  EXPECT_EQ(level->ActorList[0]->KeyIndex, -1);
  EXPECT_EQ(input->CurrentMoveTarget, KestrumInputManager::MoveTarget_NamePad);
}

}  // namespace
}  // namespace game
