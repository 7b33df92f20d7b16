/*
 * Runs the dialog's focus and input while it shows. OnEnable finds the two buttons and pushes one
 * input handler, OnFrame copies the engine's selection into FoucusedButtonUI, and OnDisable pops
 * the same handler, so the push and the pop must stay paired.
 */
#include "game/screens/panels/confirm_panel_controller.h"

#include "engine/ui/pointer_event.h"
#include "game/input/handlers/dialog_handlers.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/button_ui.h"

namespace game {

void ConfirmPanelController::Describe(engine::Type<ConfirmPanelController>& type) {
  type.Base<ModalPanel>()
      .Field("FoucusedButtonUI", &ConfirmPanelController::FoucusedButtonUI)
      .Method("MoveButtonFocus", &ConfirmPanelController::MoveButtonFocus);
}

void ConfirmPanelController::OnEnable() {
  SubmitBtnGo = object().Find("Ok");
  CancelBtnGo = object().Find("Cancel");
  // Each showing starts on "Ok", whatever was focused when it last closed.
  FoucusedButtonUI = SubmitBtnGo ? SubmitBtnGo->Get<ButtonUI>() : nullptr;
  // Built at the first showing and reused after it, so which buttons the handler knows is settled
  // by what is active at that moment.
  if (!input) {
    input = std::make_shared<Input_YesNo>();
    input->yes = SubmitBtnGo && SubmitBtnGo->IsActive() ? SubmitBtnGo : nullptr;
    input->no = CancelBtnGo && CancelBtnGo->IsActive() ? CancelBtnGo : nullptr;
  }
  InputModuleManager::Push(input);
}

void ConfirmPanelController::OnFrame() {
  // Submit acts on what is selected, whether a key, a pad or the pointer put it there.
  const engine::SceneObject* selected = engine::Selected();
  // With nothing selected, the last focus stays.
  if (!selected) return;
  for (const auto& button : {SubmitBtnGo, CancelBtnGo}) {
    // The selected object is not null here, so a missing button cannot match and is not
    // dereferenced.
    if (button.Get() != selected) continue;
    if (auto* focus = button->Get<ButtonUI>(); focus && focus != FoucusedButtonUI.Get()) FoucusedButtonUI = focus;
  }
}

void ConfirmPanelController::OnDisable() { InputModuleManager::Pop(input); }

void ConfirmPanelController::MoveButtonFocus(ButtonUI* button) {
  if (!button) return;
  FoucusedButtonUI = button;
  if (UIRoot* root = UIRoot::GetInstance()) root->PlayUISound(UIRoot::UISoundType::UISoundType_Subtle);
}

}  // namespace game
