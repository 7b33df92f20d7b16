#pragma once

#include "engine/scene/component.h"

namespace game {

/// A button's neighbours in a row.
class ButtonUI final : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonUI>& type) {
    type.Field("left", &ButtonUI::left).Field("right", &ButtonUI::right);
  }

  engine::Ref<ButtonUI> left;
  engine::Ref<ButtonUI> right;
};

}  // namespace game
