#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

class Input_YesNo;
class UIMainMenuComponent;

/// The menus' one confirm dialog: a localized question, and what confirm and cancel do.
class UIMainMenuDoubleCheck final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuDoubleCheck>& type);
  UIMainMenuDoubleCheck();
  ~UIMainMenuDoubleCheck() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetDoubleCheckData(const std::string& key, engine::Callback<> confirm, engine::Callback<> cancel,
                          engine::Callback<> init);
  void OnClickConfirm();
  void OnClickCancel();

  engine::Ref<engine::Text> m_txtDesc;
  engine::Ref<UIMainMenuComponent> MainMenuObject;
  engine::Callback<> CurrentActionToExecute;
  engine::Callback<> CurrentActionToCancel;
  bool noticeActive = false;

 private:
  void PopInput();

  std::unique_ptr<Input_YesNo> input;
};

/// A panel in front of the menu; the menu's back-to-menu button hides while it is up.
class UIMainMenuBeforeMain final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuBeforeMain>& type) { type.Field("_main", &UIMainMenuBeforeMain::_main); }
  void OnEnable() override;
  void OnDisable() override;
  UIMainMenuComponent* main();

  engine::Ref<UIMainMenuComponent> _main;
};

}  // namespace game
