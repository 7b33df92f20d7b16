#pragma once

#include "engine/scene/component.h"

namespace game {

/// One question of the special answer panel.
class SpAnswerPanelDLCBase : public engine::Component {
 public:
  // TODO: the rest
  /// The place of the slot under the pointer, or -1.
  int currentBtnIndex = -1;
};

}  // namespace game
