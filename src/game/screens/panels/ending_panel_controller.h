#pragma once

#include <memory>

#include "game/screens/panels/modal_panel.h"

namespace engine {
class Button;
}

namespace game {

class Input_EndingPanel;
class UIMainMenuComponent;

/// Shown when the recording has run out; offers to play it again.
class EndingPanelController final : public ModalPanel {
 public:
  static void Describe(engine::Type<EndingPanelController>& type);

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void HideBackToMenu(bool isShow);

  engine::Ref<UIMainMenuComponent> uiMainMenu;
  engine::Ref<engine::Button> RestartBtn;

 private:
  std::shared_ptr<Input_EndingPanel> input;
};

}  // namespace game
