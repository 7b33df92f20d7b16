/*
 * Puts localized text on widgets in two ways. One component applies its key on start and again on
 * later enablings, and follows language changes through a callback it registers; the other
 * compares its target's state and the language every frame and rewrites its text when either
 * differs.
 */
#include "game/framework/localization/localization_ui_text.h"

#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

void LocalizationUIText::Describe(engine::Type<LocalizationUIText>& type) {
  type.Field("key", &LocalizationUIText::key)
      .Field("RegisteLocalizationMgr", &LocalizationUIText::RegisteLocalizationMgr)
      .Method("ResetText", &LocalizationUIText::ResetText)
      .Method("GetText", &LocalizationUIText::GetText);
}

void LocalizationUIText::OnEnable() {
  // Before the first ResetText the widgets have not been fetched, so only later enablings refresh;
  // this picks up a language changed while the object was disabled.
  if (m_bReset) _resetText();
}

void LocalizationUIText::OnStart() {
  ResetText();
  if (RegisteLocalizationMgr) RegisterChangeCallback();
}

void LocalizationUIText::CheckContent() { CheckTextKey(key); }

void LocalizationUIText::ResetText() {
  if (m_bReset) return;
  Init();
  m_bReset = true;
  _resetText();
}

void LocalizationUIText::RegisterChangeCallback() {
  if (LocalizationManager* manager = LocalizationManager::GetInstance()) {
    manager->RegisteCallBack({this, &LocalizationUIText::_resetText});
  }
}

std::string LocalizationUIText::GetText() const { return Localize(key); }

void LocalizationUIText::Init() {
  textUI = Get<engine::Text>();
  textMesh = Get<engine::WorldText>();
}

void LocalizationUIText::_resetText() {
  if (LocalizationManager::GetInstance()) {
    if (textUI) textUI->SetText(GetText());
    if (textMesh) textMesh->text = GetText();
  }
  // Runs even when there is no manager and no text was written.
  m_acCache();
}

void LocalizationShownText::Describe(engine::Type<LocalizationShownText>& type) {
  type.Field("Target", &LocalizationShownText::Target)
      .Field("KeyShown", &LocalizationShownText::KeyShown)
      .Field("KeyHidden", &LocalizationShownText::KeyHidden);
}

void LocalizationShownText::OnEnable() { Apply(); }

void LocalizationShownText::OnFrame() {
  if (engine::IsActive(Target.Get()) != m_bShown || CurrentLanguage() != m_language) Apply();
}

void LocalizationShownText::CheckContent() {
  CheckTextKey(KeyShown);
  CheckTextKey(KeyHidden);
}

void LocalizationShownText::Apply() {
  // Both values are stored even without a text widget; otherwise OnFrame would keep seeing a
  // difference and call this every frame.
  m_bShown = engine::IsActive(Target.Get());
  m_language = CurrentLanguage();
  if (engine::Text* text = Get<engine::Text>()) text->SetText(Localize(m_bShown ? KeyShown : KeyHidden));
}

}  // namespace game
