/*
 * Runs a menu's row of buttons: their labels, colours, actions and input module. The group
 * registers itself with its buttons when it starts; from then on a button reports presses and
 * clicks to the group, which adjusts the other buttons. A menu fills slots through SetButtonAction
 * and then sets how many are shown. Independently, a periodic check compares the bundle state with
 * the last one applied and switches the buttons and the loading mask when it changes.
 */
#include "game/frontend/menu/ui_button_group_component.h"

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/menu_handlers.h"
#include "game/screens/widgets/ui_text_localization_component.h"

namespace game {

namespace {
constexpr std::string_view kStartScene = "BeforeGameSetting";
/// The watch looks at the bundles only every few frames.
constexpr long long kWatchPeriod = 5;

bool InStartScene() { return engine::Scenes().ActiveName() == kStartScene; }

// Without a GlobalManager there is nothing to wait for, so the bundles count as loaded and the
// buttons are not held back.
bool BundlesLoaded() {
  const GlobalManager* global = GlobalManager::Instance();
  return !global || global->m_LoadAssetBundleSuccessly();
}
}  // namespace

void UIMainMenuButton::Describe(engine::Type<UIMainMenuButton>& type) {
  type.Field("CrNormalTextColor", &UIMainMenuButton::CrNormalTextColor)
      .Field("CrSelectedTextColor", &UIMainMenuButton::CrSelectedTextColor)
      .Field("TxtButton", &UIMainMenuButton::TxtButton)
      .Field("ButtonSpRender", &UIMainMenuButton::ButtonSpRender)
      .Method("OnButtonClick", &UIMainMenuButton::OnButtonClick)
      .Method("HoverEnter", &UIMainMenuButton::HoverEnter)
      .Method("HoverExit", &UIMainMenuButton::HoverExit)
      .Method("ButtonSelected", &UIMainMenuButton::ButtonSelected)
      .Method("ButtonUnselected", &UIMainMenuButton::ButtonUnselected);
}

void UIMainMenuButton::OnStart() {
  m_bEnterColorCanChange = true;
  m_btnCom = Get<engine::Button>();
  if (TxtButton) m_LocalText = TxtButton->object().Get<UITextLocalizationComponent>();
}

// Looks the button up directly while m_btnCom is still empty, because OnEnable can need the answer
// before OnStart has filled the field.
bool UIMainMenuButton::ButtonUsable() const {
  const engine::Button* button = m_btnCom ? m_btnCom.Get() : Get<engine::Button>();
  return button && button->IsEnabled();
}

void UIMainMenuButton::SetLabelColor(engine::Color color) {
  if (TxtButton) TxtButton->color = color;
}

void UIMainMenuButton::ShowNormal() {
  if (ButtonUsable()) SetLabelColor(CrNormalTextColor);
}

void UIMainMenuButton::OnEnable() {
  m_bSelected = false;
  ShowNormal();
}

// The selection is recorded even while colour changes are blocked, since HoverExit relies on it to
// leave a selected label alone.
void UIMainMenuButton::OnSelect() {
  m_bSelected = true;
  if (m_bEnterColorCanChange) SetLabelColor(CrSelectedTextColor);
}

void UIMainMenuButton::OnDeselect() {
  m_bSelected = false;
  ShowNormal();
}

void UIMainMenuButton::HoverEnter() {
  if (m_bEnterColorCanChange) SetLabelColor(CrSelectedTextColor);
}

void UIMainMenuButton::HoverExit() {
  if (!m_bSelected) ShowNormal();
}

// While the left button is held, the other buttons may not light up, so dragging across the menu
// does not highlight its neighbours. OnPointerUp lifts the block.
void UIMainMenuButton::OnPointerDown(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left) return;
  m_bPressed = true;
  if (m_buttonGroup) m_buttonGroup->ChangeColor(false, this);
}

void UIMainMenuButton::OnPointerUp(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left) return;
  m_bPressed = false;
  if (m_buttonGroup) m_buttonGroup->ChangeColor(true, this);
}

void UIMainMenuButton::OnPointerClick(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left || !IsEnabled()) return;
  OnButtonClick();
}

void UIMainMenuButton::OnButtonClick() {
  // The group goes first. An action may call UnselectAllButton, which makes the buttons
  // interactable again; in the reverse order the clicked button would end up disabled after such
  // an action.
  if (m_buttonGroup) m_buttonGroup->ClickButtonEvent(this);
  OnButtonClickAction();
}

void UIMainMenuButton::ResetTagText(const std::string& key) {
  // A menu can fill its slots before this button's OnStart has run, so the label component is
  // looked up again here if it is missing.
  if (!m_LocalText && TxtButton) m_LocalText = TxtButton->object().Get<UITextLocalizationComponent>();
  if (m_LocalText) m_LocalText->ResetTagText(key);
}

void UIMainMenuButton::ButtonSelected() { SetLabelColor(CrSelectedTextColor); }
void UIMainMenuButton::ButtonUnselected() { SetLabelColor(CrNormalTextColor); }

void UIButtonGroupComponent::Describe(engine::Type<UIButtonGroupComponent>& type) {
  type.Field("LstButtonGroup", &UIButtonGroupComponent::LstButtonGroup)
      .Field("main", &UIButtonGroupComponent::main)
      .Field("isShieldButton", &UIButtonGroupComponent::isShieldButton)
      .Method(
          "ShowButton", +[](UIButtonGroupComponent& group, int n) { group.ShowButtonByCount(n); })
      .Method("UnselectAllButton", &UIButtonGroupComponent::UnselectAllButton);
}

UIButtonGroupComponent::UIButtonGroupComponent() = default;
UIButtonGroupComponent::~UIButtonGroupComponent() = default;

void UIButtonGroupComponent::OnEnable() {
  // Built once, on the first enable, from the list as it stands then; later enables only push the
  // same module again.
  if (!m_inputModule) {
    m_inputModule = std::make_unique<Input_MainUI>();
    // An empty slot is passed on as null rather than skipped, so that positions in the module
    // match the slots of the group.
    for (const engine::Ref<UIMainMenuButton>& button : LstButtonGroup)
      m_inputModule->buttons.push_back(button ? &button->object() : nullptr);
    m_inputModule->horizontal = !InStartScene();
    m_inputModule->close = object().Find("CloseBtn");
    if (InStartScene() && StartMenuSettingComponent::instance()) {
      m_inputModule->user_license = StartMenuSettingComponent::instance()->BtnUserLicense;
    }
  }
  InputModuleManager::Push(m_inputModule.get());
}

void UIButtonGroupComponent::OnDisable() {
  if (m_inputModule) InputModuleManager::Pop(m_inputModule.get());
}

void UIButtonGroupComponent::OnStart() {
  for (const engine::Ref<UIMainMenuButton>& button : LstButtonGroup) {
    if (!button) continue;
    button->RegisteButtonGroup(this);
    // Lower case makes the search for "quitgame" ignore how the object's name is capitalised.
    const std::string name = engine::ToLower(button->object().name);
    if (InStartScene() || name.find("quitgame") == std::string::npos) continue;
    // Leaving the game belongs to the start menu; elsewhere the button keeps its place but cannot be seen.
    for (engine::Graphic* graphic : button->object().GetAllBelow<engine::Graphic>(engine::Inactive::Include))
      graphic->SetEnabled(false);
    engine::LogError("{}", name);
  }
  m_nCurrentIndex = 0;
  // Starts as the opposite of the real state, so that the first check sees a difference and
  // applies it. With bundles loaded it begins false; CheckBundles then enables the buttons, asks
  // for the mask to go and sets it to true.
  changeFocus = !BundlesLoaded();
  if (!main) main = Get<UIMainMenuComponent>();
  // Copies a flag that UIMainMenuComponent sets in OnWake, so that must have run by now. When
  // true, or when there is no main menu, the loading watch does nothing.
  isShieldButton = !main || main->isFirstGame;
  // Bundles may arrive before the first periodic check, so that check looks at the state as it is now.
  CheckBundles();
}

void UIButtonGroupComponent::OnFrame() {
  if (engine::Time().frame % kWatchPeriod == 0) CheckBundles();
}

void UIButtonGroupComponent::CheckBundles() {
  if (isShieldButton) return;
  const bool loaded = BundlesLoaded();
  // Acts on a change only, so the mask's fade is not started again at every check.
  if (loaded == changeFocus) return;
  for (const engine::Ref<UIMainMenuButton>& button : LstButtonGroup)
    if (button) button->SetEnabled(loaded);
  changeFocus = loaded;
  if (main) main->ShowOrHideMask(!loaded);
}

// Fills one slot and wakes its object. A slot outside the list or an empty one is ignored and
// leaves m_nCurrentIndex as it was. The single picture takes the place of the list's entry, and
// only where the list reaches this slot. The index remembers the slot filled last: after slots 0
// to 3 it is 3, and ShowButton() shows four.
void UIButtonGroupComponent::SetButtonAction(unsigned slot, engine::Callback<> action, const std::string& key,
                                             const std::vector<engine::Ref<engine::Texture>>* pictures,
                                             engine::Texture* picture) {
  if (slot >= LstButtonGroup.size() || !LstButtonGroup[slot]) return;
  UIMainMenuButton& button = *LstButtonGroup[slot];
  button.object().SetActive(true);
  button.OnButtonClickAction = std::move(action);
  button.ResetTagText(key);
  if (button.ButtonSpRender && pictures && slot < pictures->size())
    button.ButtonSpRender->sprite = picture ? picture : (*pictures)[slot].Get();
  m_nCurrentIndex = slot;
}

// Zero or less hides the whole row, and a count beyond the list shows all of it.
void UIButtonGroupComponent::ShowButtonByCount(int n) {
  for (int i = 0; i < static_cast<int>(LstButtonGroup.size()); ++i)
    if (LstButtonGroup[i]) LstButtonGroup[i]->object().SetActive(i < n);
}

void UIButtonGroupComponent::HideButton(unsigned slot) {
  if (slot < LstButtonGroup.size() && LstButtonGroup[slot]) LstButtonGroup[slot]->object().SetActive(false);
}

void UIButtonGroupComponent::ClickButtonEvent(UIMainMenuButton* clicked) {
  for (const engine::Ref<UIMainMenuButton>& button : LstButtonGroup) {
    if (!button) continue;
    // With m_bUpdateBtnEnable on, the clicked button stops taking clicks while the others accept
    // them; UnselectAllButton gives it back.
    if (m_bUpdateBtnEnable)
      if (engine::Button* control = button->Get<engine::Button>()) control->SetInteractable(button.Get() != clicked);
    if (button.Get() != clicked) button->ButtonUnselected();
  }
}

void UIButtonGroupComponent::UnselectAllButton() {
  for (const engine::Ref<UIMainMenuButton>& button : LstButtonGroup) {
    if (!button) continue;
    if (m_bUpdateBtnEnable)
      if (engine::Button* control = button->Get<engine::Button>()) control->SetInteractable(true);
    button->ButtonUnselected();
  }
}

void UIButtonGroupComponent::ChangeColor(bool can, UIMainMenuButton* pressed) {
  for (const engine::Ref<UIMainMenuButton>& button : LstButtonGroup)
    if (button && button.Get() != pressed) button->CanChangeColor(can);
}

void UIButtonGroupComponent::ActivateMainUIInputModule(bool active) {
  // The module does not exist before the first OnEnable, so earlier calls have no effect.
  if (!m_inputModule) return;
  if (active)
    InputModuleManager::Push(m_inputModule.get());
  else
    InputModuleManager::Pop(m_inputModule.get());
}

void UIButtonAndText::Describe(engine::Type<UIButtonAndText>& type) {
  type.Field("TxtOfButton", &UIButtonAndText::TxtOfButton)
      .Method("SetLocalizationTag", &UIButtonAndText::SetLocalizationTag);
}

void UIButtonAndText::SetLocalizationTag(const std::string& key) {
  if (!TxtOfButton) return;
  if (LocalizationUIText* local = TxtOfButton->object().Get<LocalizationUIText>()) {
    // The key has to be stored before ResetText, so that the text is rebuilt with the new one.
    local->key = key;
    local->ResetText();
  }
}

}  // namespace game
