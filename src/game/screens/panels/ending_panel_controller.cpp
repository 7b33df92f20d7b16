/*
 * Locks the rest of the play screen while the ending panel shows. OnEnable puts up the mask, hides
 * the back-to-menu entry, freezes the time slider and pushes the input handler; OnDisable reverses
 * these four steps. The menu is reached through uiMainMenu, which OnWake fetches, and that step is
 * skipped if there is none.
 */
#include "game/screens/panels/ending_panel_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/input/handlers/dialog_handlers.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

engine::Slider* TimeBar() {
  // Looked up anew on each call, so no slider is held between showing and hiding.
  const UIRoot* root = UIRoot::GetInstance();
  return root && root->PlayPanel ? root->PlayPanel->GetBelow<engine::Slider>() : nullptr;
}

}  // namespace

void EndingPanelController::Describe(engine::Type<EndingPanelController>& type) {
  type.Base<ModalPanel>()
      .Field("uiMainMenu", &EndingPanelController::uiMainMenu)
      .Field("RestartBtn", &EndingPanelController::RestartBtn)
      .Method("HideBackToMenu", &EndingPanelController::HideBackToMenu);
}

void EndingPanelController::OnWake() {
  const UIRoot* root = UIRoot::GetInstance();
  if (root && root->Mainmenu) uiMainMenu = root->Mainmenu->Get<UIMainMenuComponent>();
}

void EndingPanelController::OnStart() { RestartBtn = object().Find<engine::Button>("RestartBtn"); }

void EndingPanelController::OnEnable() {
  CreateModalPanel();
  HideBackToMenu(false);
  if (engine::Slider* bar = TimeBar()) bar->SetInteractable(false);
  // OnStart may not have run yet at the first showing, so the button is looked up here as well.
  if (!RestartBtn) RestartBtn = object().Find<engine::Button>("RestartBtn");
  if (RestartBtn && !RestartBtn->IsInteractable()) RestartBtn->SetInteractable(true);
  if (!input) {
    input = std::make_shared<Input_EndingPanel>();
    // Inactive objects are searched too, and the first match wins.
    for (engine::SceneObject* below : object().Subtree(engine::Inactive::Include)) {
      if (below->name == "RestartBtn") {
        input->btn = below;
        break;
      }
    }
  }
  InputModuleManager::Push(input);
}

void EndingPanelController::OnDisable() {
  DeleteModalPanel();
  HideBackToMenu(true);
  if (engine::Slider* bar = TimeBar()) bar->SetInteractable(true);
  InputModuleManager::Pop(input);
}

// Despite the name, true shows the entry and false hides it.
void EndingPanelController::HideBackToMenu(bool isShow) {
  if (uiMainMenu) uiMainMenu->ShowOrHideBackToMenu(isShow);
}

}  // namespace game
