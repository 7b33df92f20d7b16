#pragma once

#include <memory>

#include "game/screens/panels/modal_panel.h"

namespace game {

class ButtonUI;
class Input_YesNo;

/// Asks "Ok" or "Cancel" before the answers are handed in. It has no mask.
class ConfirmPanelController final : public ModalPanel {
 public:
  static void Describe(engine::Type<ConfirmPanelController>& type);

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void MoveButtonFocus(ButtonUI* button);

  /// What Submit acts on: "Ok" whenever the dialog shows, and then the selected one of the two buttons.
  engine::Ref<ButtonUI> FoucusedButtonUI;

 private:
  engine::Ref<engine::SceneObject> SubmitBtnGo;
  engine::Ref<engine::SceneObject> CancelBtnGo;
  std::shared_ptr<Input_YesNo> input;
};

}  // namespace game
