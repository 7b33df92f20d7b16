#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A control that is clicked.
class Button final : public Control, public ClickHandler {
 public:
  static void Describe(Type<Button>& type);

  void OnPointerClick(const PointerEvent& event) override;
  /// Return or the pad's south button while it is selected.
  void OnSubmit() override;

  /// `button.clicked()` runs the list whatever state the button is in.
  Event<> clicked;
};

}  // namespace engine
