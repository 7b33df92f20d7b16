#pragma once

#include "engine/scene/component.h"

namespace game {

/// The start menu and, inside a level, the pause menu.
class UIMainMenuComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuComponent>& type);

  /// The menu key: opens the pause menu, or closes what it has open.
  void OnEscButton();
  /// Whether one of its own dialogs is open.
  bool IsModalWnd() const;
  void ShowOrHideBackToMenu(bool isShow);
};

}  // namespace game
