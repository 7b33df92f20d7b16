/*
 * Puts the controller prompts out of sight at start: the banner, the tip image and the console key
 * icons are switched off, and ShowObject keeps its icons off whatever it is asked. The tip and key
 * icon components then disable themselves as well.
 */
#include "game/input/devices/controller_tips.h"

#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"

namespace game {

void ControllerTipBannerComponent::Describe(engine::Type<ControllerTipBannerComponent>& type) {
  type.Field("TipKey", &ControllerTipBannerComponent::TipKey)
      .Field("ButtonPS4Name", &ControllerTipBannerComponent::ButtonPS4Name)
      .Field("ButtonSwitchName", &ControllerTipBannerComponent::ButtonSwitchName)
      .Field("buttons", &ControllerTipBannerComponent::buttons)
      .Method("OnChangeLanguage", &ControllerTipBannerComponent::OnChangeLanguage);
}

void ControllerTipBannerComponent::Init() { object().SetActive(false); }

void ControllerTipUI::Describe(engine::Type<ControllerTipUI>& type) {
  type.Field("controllerImage", &ControllerTipUI::controllerImage);
}

void ControllerTipUI::OnStart() {
  // The object's own image replaces whatever was set in the field.
  controllerImage = Get<engine::Image>();
  if (controllerImage) controllerImage->SetEnabled(false);
  SetEnabled(false);
}

void SwitchOrPS4HideObject::Describe(engine::Type<SwitchOrPS4HideObject>& type) {
  type.Field("WhltherStartShow", &SwitchOrPS4HideObject::WhltherStartShow)
      .Field("OriginObj", &SwitchOrPS4HideObject::OriginObj)
      .Field("m_Switch", &SwitchOrPS4HideObject::m_Switch)
      .Field("m_PS4", &SwitchOrPS4HideObject::m_PS4)
      .Field("level", &SwitchOrPS4HideObject::level)
      .Method("ShowObject", &SwitchOrPS4HideObject::ShowObject);
}

void SwitchOrPS4HideObject::OnStart() {
  // An unset icon is skipped, and one without a frame is hidden but keeps its size.
  for (engine::SceneObject* icon : {m_PS4.Get(), m_Switch.Get()}) {
    if (!icon) continue;
    icon->SetActive(false);
    if (auto* frame = icon->Get<engine::Frame>()) frame->SetSize({kIconSize, kIconSize});
  }
  level = engine::Scenes().ActiveName();
  if (OriginObj) OriginObj->SetActive(false);
  ShowObject(true);
}

// The argument is ignored: even the ShowObject(true) in OnStart hides both icons.
void SwitchOrPS4HideObject::ShowObject(bool) {
  if (m_PS4) m_PS4->SetActive(false);
  if (m_Switch) m_Switch->SetActive(false);
}

// Matches part of the name, with case, among direct children only, and the first hit wins: "Key"
// finds "KeyIcon". Returns null when nothing matches.
engine::SceneObject* SwitchOrPS4HideObject::SeekIconObject(std::string_view text) const {
  for (engine::SceneObject* child : object().Children()) {
    if (child->name.find(text) != std::string::npos) return child;
  }
  return nullptr;
}

void SwitchOrPS4KeyIcon::Describe(engine::Type<SwitchOrPS4KeyIcon>& type) {
  type.Field("m_Switch", &SwitchOrPS4KeyIcon::m_Switch)
      .Field("m_PS4", &SwitchOrPS4KeyIcon::m_PS4)
      .Field("m_IsPS4ConfirmBtn", &SwitchOrPS4KeyIcon::m_IsPS4ConfirmBtn)
      .Field("m_FindKeyIcon", &SwitchOrPS4KeyIcon::m_FindKeyIcon);
}

void SwitchOrPS4KeyIcon::OnStart() {
  // m_FindKeyIcon chooses between an object named KeyIcon, looked up from here, and the
  // component's own object. A failed lookup is tolerated, and the component is disabled either
  // way.
  engine::SceneObject* icon = m_FindKeyIcon ? object().Find("KeyIcon") : &object();
  if (icon) icon->SetActive(false);
  SetEnabled(false);
}

}  // namespace game
