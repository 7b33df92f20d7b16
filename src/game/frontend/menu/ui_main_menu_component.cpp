#include "game/frontend/menu/ui_main_menu_component.h"

namespace game {

// TODO: the start and pause menu.
void UIMainMenuComponent::Describe(engine::Type<UIMainMenuComponent>& type) {
  type.Method("OnEscButton", &UIMainMenuComponent::OnEscButton);
}
void UIMainMenuComponent::OnEscButton() {}
bool UIMainMenuComponent::IsModalWnd() const { return false; }
void UIMainMenuComponent::ShowOrHideBackToMenu(bool) {}

}  // namespace game
