#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/framework/localization/localization_manager.h"

namespace engine {
class Text;
class WorldText;
}  // namespace engine

namespace game {

/// Shows the text of one key on the text widget beside it.
class LocalizationUIText final : public engine::Component {
 public:
  static void Describe(engine::Type<LocalizationUIText>& type);

  /// Applies the text the first time; later calls do nothing.
  void ResetText();
  bool IsReset() const { return m_bReset; }
  /// The callback runs after every refresh.
  void RegisteTextReset(engine::Callback<> callback) { m_acCache.Add(std::move(callback)); }
  void RegisterChangeCallback();
  std::string GetText() const;

  std::string key;
  /// Whether it follows changes of language.
  bool RegisteLocalizationMgr = false;

 private:
  void OnEnable() override;
  void OnStart() override;
  void CheckContent() override;

  void Init();
  void _resetText();

  engine::Ref<engine::Text> textUI;
  engine::Ref<engine::WorldText> textMesh;
  bool m_bReset = false;
  engine::CallbackList<> m_acCache;
};

/// Shows on the text widget beside it, in the current language, one key's text while its target is shown and another
/// key's while the target is hidden: a control that shows and hides the target says what a click on it will do.
class LocalizationShownText final : public engine::Component {
 public:
  static void Describe(engine::Type<LocalizationShownText>& type);

  engine::Ref<engine::SceneObject> Target;
  std::string KeyShown, KeyHidden;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void CheckContent() override;

  void Apply();

  bool m_bShown = false;
  LanguageTag m_language = LanguageTag::LocalizationLanguageTag_EN;
};

}  // namespace game
