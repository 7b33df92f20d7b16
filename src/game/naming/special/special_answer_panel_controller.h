#pragma once

#include "game/screens/panels/modal_panel.h"

namespace game {

/// The tabbed answer panel of the DLC levels.
class SpecialAnswerPanelController final : public ModalPanel {
 public:
  // TODO: bodies
  void Init() {}
  int GetAnswerCount() const { return 0; }
  int GetCorrectAnswerCount() const { return 0; }
};

}  // namespace game
