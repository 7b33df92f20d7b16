#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/mono_singleton.h"

namespace engine {
class TextAsset;
}

namespace game {

struct TextKeyValue {
  std::string key;
  std::string value;
};

struct Language {
  std::string languageString;
  int languageID = 0;
  std::vector<TextKeyValue> textKeyValueList;
  /// The place in the list of the first entry with each lower-cased key.
  std::unordered_map<std::string, int> places;
};

/// Every text by key, in each language. Keys are matched without regard to case.
class LocalizationManager final : public MonoSingleton<LocalizationManager> {
 public:
  /// Stored in saves by number.
  enum class LocalizationLanguageTag { LocalizationLanguageTag_CHN, LocalizationLanguageTag_EN };

  /// The text of a key that a language lacks.
  static constexpr std::string_view kUndefined = "Undefined";

  static void Describe(engine::Type<LocalizationManager>& type);

  std::string GetText(std::string_view key) const { return GetTextByLanguage(key, currentLanguageID); }
  std::string GetTextByLanguage(std::string_view tagText, int nLanguageID) const;
  LocalizationLanguageTag GetTag() const { return static_cast<LocalizationLanguageTag>(currentLanguageID); }
  /// Runs the change callbacks, even when the language is the current one.
  void SetCurrentLanuage(LocalizationLanguageTag langTag);
  void RegisteCallBack(engine::Callback<> callback) { EventCallBackChangeLanguage.Add(std::move(callback)); }
  void UnregisteCallBack(const engine::Callback<>& callback) { EventCallBackChangeLanguage.Remove(callback); }

  int currentLanguageID = 0;
  std::vector<engine::Ref<engine::TextAsset>> languageFiles;
  std::vector<Language> languages;

 private:
  void OnWake() override;
  void CheckContent() override;

  engine::CallbackList<> EventCallBackChangeLanguage;
};

using LanguageTag = LocalizationManager::LocalizationLanguageTag;

/// The key's text in the current language, or the key itself while there is no manager.
std::string LocalizedOrKey(const std::string& key);
/// Whether the current language is English; false while there is no manager.
bool IsEnglishCurrent();

// Shorthands that bear the manager's absence.
std::string Localize(std::string_view key);
LanguageTag CurrentLanguage();
inline bool IsEnglish() { return CurrentLanguage() == LanguageTag::LocalizationLanguageTag_EN; }
inline bool IsChinese() { return CurrentLanguage() == LanguageTag::LocalizationLanguageTag_CHN; }

/// For CheckContent: logs a fault when a language lacks the key. An empty key is let through.
void CheckTextKey(std::string_view key);

}  // namespace game
