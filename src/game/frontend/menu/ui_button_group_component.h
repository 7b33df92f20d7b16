#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Button;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace game {

class Input_MainUI;
class LocalizationUIText;
class UIButtonGroupComponent;
class UIMainMenuComponent;
class UITextLocalizationComponent;

/// One button of a menu's group: a localized label that lights up when hovered or selected, and the action of its slot.
class UIMainMenuButton final : public engine::Component,
                               public engine::ClickHandler,
                               public engine::PressHandler,
                               public engine::SelectHandler {
 public:
  static void Describe(engine::Type<UIMainMenuButton>& type);
  void OnStart() override;
  void OnEnable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  /// The click of the keyboard and the pad.
  void OnButtonClick();
  void ResetTagText(const std::string& key);
  void ButtonSelected();
  void ButtonUnselected();
  void CanChangeColor(bool can) { m_bEnterColorCanChange = can; }
  void RegisteButtonGroup(UIButtonGroupComponent* group) { m_buttonGroup = group; }
  void HoverEnter();
  void HoverExit();
  /// The normal colour, when the button can be used.
  void ShowNormal();

  engine::Color CrNormalTextColor = engine::kWhite;
  engine::Color CrSelectedTextColor = engine::kWhite;
  engine::Ref<engine::Text> TxtButton;
  engine::Callback<> OnButtonClickAction;
  engine::Ref<engine::Image> ButtonSpRender;
  bool m_bSelected = false;
  bool m_bPressed = false;

 private:
  void SetLabelColor(engine::Color color);
  bool ButtonUsable() const;

  engine::Ref<engine::Button> m_btnCom;
  engine::Ref<UIButtonGroupComponent> m_buttonGroup;
  engine::Ref<UITextLocalizationComponent> m_LocalText;
  bool m_bEnterColorCanChange = false;
};

/// The ordered buttons of a menu. A menu fills slots from 0 upward and then shows exactly the filled ones. Except on
/// the first menu of a run, the buttons stay off and the loading mask up while bundles are still loading.
class UIButtonGroupComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIButtonGroupComponent>& type);
  UIButtonGroupComponent();
  ~UIButtonGroupComponent() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  void SetButtonAction(unsigned slot, engine::Callback<> action, const std::string& key,
                       const std::vector<engine::Ref<engine::Texture>>* pictures = nullptr,
                       engine::Texture* picture = nullptr);
  void ShowButton() { ShowButtonByCount(static_cast<int>(m_nCurrentIndex) + 1); }
  void ShowButton(int n) { ShowButtonByCount(n); }
  void ShowButtonByCount(int n);
  void HideButton(unsigned slot);
  unsigned getCurrentIndex() const { return m_nCurrentIndex; }
  void ClickButtonEvent(UIMainMenuButton* button);
  void UnselectAllButton();
  void ChangeColor(bool can, UIMainMenuButton* button);
  void BtnEnableUpdate(bool update) { m_bUpdateBtnEnable = update; }
  void ActivateMainUIInputModule(bool active);
  /// The loading watch, also run on the first frame so that bundles that came in early are acted on at once.
  void CheckBundles();

  std::vector<engine::Ref<UIMainMenuButton>> LstButtonGroup;
  engine::Ref<UIMainMenuComponent> main;
  unsigned m_nCurrentIndex = 0;
  bool m_bUpdateBtnEnable = false;
  bool isShieldButton = true;
  bool changeFocus = false;

 private:
  std::unique_ptr<Input_MainUI> m_inputModule;
};

/// A button label that takes a localization key.
class UIButtonAndText final : public engine::Component {
 public:
  static void Describe(engine::Type<UIButtonAndText>& type);
  void SetLocalizationTag(const std::string& key);

  engine::Ref<engine::Text> TxtOfButton;
};

}  // namespace game
