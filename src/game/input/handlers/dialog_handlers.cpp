#include "game/input/handlers/dialog_handlers.h"

#include "game/input/handlers/entry_actions.h"

namespace game {

void Input_YesNo::OnPush() {
  current = nullptr;
  // A push usually comes with the press that opened the dialog, which must not answer it too.
  delay = -0.15f;
}

void Input_YesNo::ReadDevice() {
  if (!current) {
    current = yes;
    engine::Select(current);
  }
  if (Acts(HorizontalStep() != 0)) {
    current = current.Get() == yes.Get() ? no : yes;
    engine::Select(current);
  }
  if (Acts(input->submit())) ClickEntry(current);
}

void Input_ResultPanel::OnPush() {
  delay = 0;
  current = nullptr;
  clicked_ = false;
}

void Input_ResultPanel::ReadDevice() {
  if (clicked_) return;
  if (!current) {
    current = engine::IsActive(submit.Get()) ? submit : cancel;
    engine::Select(current);
  }
  if (HorizontalStep() != 0) {
    const Entry other = current.Get() == submit.Get() ? cancel : submit;
    if (engine::IsActive(other.Get()) && Acts(true)) {
      current = other;
      engine::Select(current);
    }
  }
  if (Acts(input->submit())) {
    HoverEntry(current);
    ClickEntry(current);
    // One press a showing: the panel is on its way out.
    clicked_ = true;
  }
}

void Input_EndingPanel::ReadDevice() {
  if (engine::Selected() != btn.Get()) engine::Select(btn);
  if (Acts(input->submit())) {
    HoverEntry(btn);
    ClickEntry(btn);
  }
}

}  // namespace game
