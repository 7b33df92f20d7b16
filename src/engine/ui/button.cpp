/*
 * Runs the `clicked` list on a left click or a submit while the button is usable; the described
 * "Click" method skips that test.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Base<Control>()
      .Field("clicked", &Button::clicked)
      .Method(
          "Click", +[](Button& button) { button.clicked(); });
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) clicked();
}

void Button::OnSubmit() {
  if (IsUsable()) clicked();
}

}  // namespace engine
