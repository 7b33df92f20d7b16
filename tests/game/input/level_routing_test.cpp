/*
 * Checks which part of a level screen hears a key. Taps and holds enter through the engine's input
 * feed, become actions through the bindings loaded in the fixture, and are passed on by the input
 * manager to the confirm dialog or to the level. The tests then look at which panels are active
 * and at the level's forward and rewind flags, so the whole path is covered and not a single
 * handler.
 */
#include "engine/input/input_feed.h"
#include "engine/input/register.h"
#include "engine/ui/pointer_event.h"
#include "game/framework/game_mgr.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/result/result_panel_controller.h"
#include "game/screens/panels/confirm_panel_controller.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/button_ui.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using namespace testing_support;
using engine::Key;

/// The input manager's order of rules over a screen with a confirm dialog and a result panel.
class LevelRoutingTest : public LevelScreenTest {
 protected:
  LevelRoutingTest() {
    engine::InstallInput(world);
    level = &engine::CreateObject("GameMgr").Add<GameMgr>();
    engine::SceneObject& canvas = engine::CreateObject("UIRoot");
    confirm = &engine::CreateObject("ConfirmPanel", &canvas);
    ok = &engine::CreateObject("Ok", confirm).Add<ButtonUI>();
    cancel = &engine::CreateObject("Cancel", confirm).Add<ButtonUI>();
    confirm->Add<ConfirmPanelController>();
    confirm->SetActive(false);
    result = &engine::CreateObject("ResultPanel", &canvas);
    result->SetActive(false);
    result->Add<ResultPanelController>();
    engine::CreateObject("PlayPanel", &canvas).Add<PlayPanelController>();
    // The root component is added last, when the panels are already children of its object.
    root = &canvas.Add<UIRoot>();
    input = &engine::CreateObject("InputManager").Add<KestrumInputManager>();
    input->SetCurrentControlMode(ControlMode_Mouse);
    input->playerActions()->LoadBindings("Submit=Key.Return;Close=Key.Tab;Forward=Key.Right;Backward=Key.Left");
    RunFrames(1);
  }

  static void Press(Key key) {
    engine::InputFeed::Tap(key);
    // An action is not expected in the frame of its tap, so a few frames pass before the test
    // looks.
    RunFrames(3);
  }

  GameMgr* level = nullptr;
  UIRoot* root = nullptr;
  KestrumInputManager* input = nullptr;
  engine::SceneObject *confirm = nullptr, *result = nullptr;
  ButtonUI *ok = nullptr, *cancel = nullptr;
};

TEST_F(LevelRoutingTest, SubmitOnTheDialogHandsInOnlyWithOkFocused) {
  confirm->SetActive(true);
  // Focus is moved only after the dialog is shown, because each showing puts it back on Ok.
  engine::Select(&cancel->object());
  RunFrames(1);
  Press(Key::Return);
  EXPECT_FALSE(confirm->IsActiveSelf());
  EXPECT_FALSE(result->IsActiveSelf()) << "Cancel was focused";

  confirm->SetActive(true);
  Press(Key::Return);
  EXPECT_FALSE(confirm->IsActiveSelf());
  EXPECT_TRUE(result->IsActiveSelf()) << "each showing focuses Ok again";
}

TEST_F(LevelRoutingTest, AHeldFastMoveEndsWithItsRelease) {
  // The fast moves are tried in the play state, and each flag must follow its key both down and
  // up.
  level->SetCurrentGameState(GameMgr::GameState_Play);
  engine::InputFeed::SetHeld(Key::Right, true);
  RunFrames(3);
  EXPECT_TRUE(level->IsForward);
  engine::InputFeed::SetHeld(Key::Right, false);
  RunFrames(3);
  EXPECT_FALSE(level->IsForward);

  engine::InputFeed::SetHeld(Key::Left, true);
  RunFrames(3);
  EXPECT_TRUE(level->IsRewind);
  engine::InputFeed::SetHeld(Key::Left, false);
  RunFrames(3);
  EXPECT_FALSE(level->IsRewind);
}

TEST_F(LevelRoutingTest, NothingButTheDialogIsHeardWhileItShows) {
  // In this state a held Right would set IsForward, as the test above shows, so a false flag here
  // is the dialog's doing.
  level->SetCurrentGameState(GameMgr::GameState_Play);
  confirm->SetActive(true);
  engine::InputFeed::SetHeld(Key::Right, true);
  RunFrames(3);
  EXPECT_FALSE(level->IsForward);
  Press(Key::Tab);
  EXPECT_FALSE(confirm->IsActiveSelf()) << "Close hides the dialog";
  EXPECT_FALSE(result->IsActiveSelf());
}

}  // namespace
}  // namespace game
