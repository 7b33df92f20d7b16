/*
 * Checks that a mouse click in the world picks a person, and that an open question in the pause
 * menu takes precedence. The fixture builds the parts that picking relies on: a main camera, a
 * person with a collider on the Actor layer, an avatar in the same room, and a level that knows
 * both. The test clicks the same point twice and changes only the dialog, so the difference in
 * LockedActor comes from the dialog alone.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/framework/game_mgr.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/input/kestrum_input_manager.h"
#include "game/register.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "support/world_screen.h"

namespace game {
namespace {

using testing_support::RunFrames;

/// A listener and one person in its room, straight ahead of the camera, with the pause menu's confirm dialog closed.
class MousePickingTest : public testing_support::ScreenTest {
 protected:
  MousePickingTest() {
    RegisterGameTypes(world.types);
    world.layers.emplace_back("Actor");
    expect_faults = true;  // the bare screen has no touch-controller resource
    engine::CreateObject("Eye").Add<engine::Camera>().object().tag = "MainCamera";
    engine::SceneObject& listener = engine::CreateObject("Listener");
    listener.Add<Player>();
    engine::SceneObject& body = engine::CreateObject("Person");
    // Position, layer and collider belong together: the click has to meet this box, on this layer,
    // in front of the camera.
    body.SetPosition({0, 0, 6});
    body.layer = engine::LayerIndex("Actor");
    body.Add<engine::BoxCollider>().size = {2, 2, 1};
    person = &body.Add<Actor>();
    person->CurrentRoomIndex = 0;
    level = &engine::CreateObject("GameMgr").Add<GameMgr>();
    level->Player = &listener;
    level->ActorList = {person};
    engine::SceneObject& canvas = engine::CreateObject("UIRoot");
    engine::SceneObject& menu_object = engine::CreateObject("Mainmenu", &canvas);
    UIMainMenuComponent& menu = menu_object.Add<UIMainMenuComponent>();
    dialog = &engine::CreateObject("DoubleCheck", &menu_object).Add<UIMainMenuDoubleCheck>();
    dialog->object().SetActive(false);
    menu.DoubleCheckCom = dialog;
    UIRoot& root = canvas.Add<UIRoot>();
    root.Mainmenu = &menu_object;
    input = &engine::CreateObject("InputManager").Add<KestrumInputManager>();
    input->SetCurrentControlMode(ControlMode_Mouse);
    RunFrames(2);
    // Matches the person's room index of 0. It is written after the first frames, once the avatar
    // is there to take it.
    level->Avatar()->CurrentRoomIndex = 0;  // as a room trigger would have set it
  }

  Actor* person = nullptr;
  GameMgr* level = nullptr;
  UIMainMenuDoubleCheck* dialog = nullptr;
  KestrumInputManager* input = nullptr;
};

TEST_F(MousePickingTest, AClickPicksThePersonUnlessTheMenuAsksAQuestion) {
  dialog->object().SetActive(true);
  Click({960, 540});
  EXPECT_FALSE(input->LockedActor) << "the question of the menu comes first";

  dialog->object().SetActive(false);
  // Gives the closed dialog a frame to take effect before the same point is clicked again.
  RunFrames();
  Click({960, 540});
  EXPECT_EQ(input->LockedActor.Get(), person);
}

}  // namespace
}  // namespace game
