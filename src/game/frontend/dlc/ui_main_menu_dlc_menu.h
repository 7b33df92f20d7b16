#pragma once

#include "engine/scene/component.h"

namespace game {

/// The menu of the DLC chapter sets, with their posters.
class UIMainMenuDLCMenu final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuDLCMenu>& type) {
    type.Field("DLC2VideoPrepared", &UIMainMenuDLCMenu::DLC2VideoPrepared)
        .Method("OpenDlcMenu", &UIMainMenuDLCMenu::OpenDlcMenu)
        .Method("OnClickBackToMenu", &UIMainMenuDLCMenu::OnClickBackToMenu);
  }

  // TODO: pages, posters and the chapter sets' own flows; for now it only shows and hides itself.
  void OpenDlcMenu(int /*page*/) { object().SetActive(true); }
  void OnClickBackToMenu() { object().SetActive(false); }

  bool DLC2VideoPrepared = false;
};

}  // namespace game
