/*
 * Works the language choice, the user agreement and the credits. Choosing a language clicks it at
 * once, whereas choosing a button of the agreement only sounds and selects it until submit. On
 * these two pages submit clicks and then pops the handler, while the credits leave closing to
 * their callback.
 */
#include "game/input/handlers/page_handlers.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_view.h"
#include "game/input/handlers/entry_actions.h"
#include "game/screens/widgets/ui_sound_effect_component.h"

namespace game {

namespace {

void ClickSound(engine::SceneObject* entry) {
  if (auto* sound = entry ? entry->Get<UISoundEffectComponent>() : nullptr) sound->Click({});
}

/// Moves the view by the sticks, as a page is read.
void Scroll(engine::ScrollView* view, const InputInterface& input) {
  if (!view) return;
  const float pad = input.direction().y;
  const float stick = input.leftstick().y;
  // Small pushes are dropped so that the page rests: up to 0.3 on the pad and 0.1 on the stick.
  if (std::abs(pad) <= 0.3f && std::abs(stick) <= 0.1f) return;
  // Pad and stick have opposite signs for up, hence the subtraction. A full push moves the view by
  // 1 / 200 = 0.005 a read, from 0.5 to 0.505, and the view may pass either end by 0.05.
  view->SetVerticalPosition(std::clamp(view->VerticalPosition() + (stick - pad) / 200, -0.05f, 1.05f));
}

}  // namespace

void Input_LanguageSetting::Choose(engine::SceneObject* language) {
  current = language;
  ClickSound(language);
  ClickEntry(language);
  engine::Select(language);
}

void Input_LanguageSetting::ReadDevice() {
  // The first read after a push clicks this language without any key.
  if (!current) Choose(chinese);
  if (HorizontalStep() != 0 && Acts(true)) Choose(current.Get() == chinese.Get() ? english : chinese);
  if (input->submit()) {
    ClickEntry(start);
    Dispose();
  }
}

void Input_UserLicense::Choose(int index) {
  engine::SceneObject* entry = engine::At(buttons, index);
  if (!entry) return;
  current = index;
  ClickSound(entry);
  engine::Select(entry);
}

void Input_UserLicense::ReadDevice() {
  if (!input) return;
  // The first button is the start if it is switched on, otherwise the second.
  if (current < 0) Choose(engine::IsActive(engine::At(buttons, 0).Get()) ? 0 : 1);
  if (const int step = HorizontalStep(); step != 0 && !buttons.empty() && Acts(true)) {
    const int count = static_cast<int>(buttons.size());
    Choose(((current + step) % count + count) % count);
  }
  Scroll(scroll, *input);
  if (input->submit()) {
    engine::SceneObject* entry = engine::At(buttons, current);
    ClickEntry(entry);
    engine::Select(entry);
    Dispose();
  }
}

void Input_CreditUI::ReadDevice() {
  if (!input) return;
  Scroll(scroll, *input);
  if (Acts(input->cancel())) on_close();
}

}  // namespace game
