#pragma once

#include "engine/scene/component.h"

namespace game {

/// One answer slot of a special panel.
class NameFrameUI final : public engine::Component {
 public:
  // TODO: bodies
  void OnClickAddBtn() {}
  void OnClickDeleteBtn() {}
  void OnClickClearBtn() {}

  bool Selected = false;
  bool Hovered = false;
};

}  // namespace game
