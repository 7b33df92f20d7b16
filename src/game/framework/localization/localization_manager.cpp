/*
 * Parses the XML language files into in-memory tables and answers text lookups from them. OnWake
 * reads the files once; after that GetTextByLanguage finds the language by its id, then the entry
 * by its lower-cased key. A language change only switches the current id and runs the registered
 * callbacks, so that listeners can fetch their texts again. The free functions at the end wrap the
 * manager and fall back to a fixed answer when there is none.
 */
#include "game/framework/localization/localization_manager.h"

#include "engine/core/text.h"
#include "engine/core/xml.h"
#include "engine/scene/asset.h"

namespace game {

namespace {

// Gives nothing for a null file, a root other than "language", a missing or non-numeric id, or a
// child without a key: one bad entry rejects the whole file.
std::optional<Language> ReadLanguage(const engine::TextAsset* file) {
  const std::optional<engine::XmlElement> root = file ? engine::ParseXml(file->text) : std::nullopt;
  if (!root || root->name != "language" || !root->Attribute("id")) return std::nullopt;
  const std::optional<int> id = engine::ParseInt(*root->Attribute("id"));
  if (!id) return std::nullopt;

  Language language{.languageID = *id};
  if (const std::string* name = root->Attribute("lang")) language.languageString = *name;
  for (const engine::XmlElement& entry : root->children) {
    const std::string* key = entry.Attribute("key");
    if (!key) return std::nullopt;
    // The count is taken before the push, so it is the index the new entry will get: the third
    // entry is filed under 2. try_emplace leaves an existing place alone, so of "Quit" and "quit"
    // the first answers lookups, though both stay in the list.
    language.places.try_emplace(engine::ToLower(*key), engine::Count(language.textKeyValueList));
    language.textKeyValueList.push_back({*key, entry.text});
  }
  return language;
}

}  // namespace

void LocalizationManager::Describe(engine::Type<LocalizationManager>& type) {
  type.Field("currentLanguageID", &LocalizationManager::currentLanguageID)
      .Field("languageFiles", &LocalizationManager::languageFiles)
      .Method("GetText", &LocalizationManager::GetText)
      .Method("GetTag", &LocalizationManager::GetTag)
      .Method("SetCurrentLanuage", &LocalizationManager::SetCurrentLanuage);
}

void LocalizationManager::OnWake() {
  for (const auto& file : languageFiles) {
    std::optional<Language> language = ReadLanguage(file);
    // The first malformed file ends the loading; languages read before it stay usable.
    if (!language) return;
    languages.push_back(std::move(*language));
  }
}

void LocalizationManager::CheckContent() {
  for (const auto& file : languageFiles) {
    const std::optional<Language> language = ReadLanguage(file);
    if (!language) return engine::LogFault("A language file is malformed");
    // Each key is looked up in all loaded languages, so one that a single file has is reported for
    // the others.
    for (const TextKeyValue& entry : language->textKeyValueList) CheckTextKey(entry.key);
  }
}

std::string LocalizationManager::GetTextByLanguage(std::string_view tagText, int nLanguageID) const {
  const auto language = std::ranges::find(languages, nLanguageID, &Language::languageID);
  if (language == languages.end()) return std::string(kUndefined);
  const auto place = language->places.find(engine::ToLower(tagText));
  return place == language->places.end() ? std::string(kUndefined) : language->textKeyValueList[place->second].value;
}

void LocalizationManager::SetCurrentLanuage(LocalizationLanguageTag langTag) {
  // The id changes before the callbacks run, since GetText reads it.
  currentLanguageID = static_cast<int>(langTag);
  EventCallBackChangeLanguage();
}

std::string Localize(std::string_view key) {
  const LocalizationManager* manager = LocalizationManager::GetInstance();
  return manager ? manager->GetText(key) : std::string(LocalizationManager::kUndefined);
}

LanguageTag CurrentLanguage() {
  const LocalizationManager* manager = LocalizationManager::GetInstance();
  return manager ? manager->GetTag() : LanguageTag::LocalizationLanguageTag_CHN;
}

void CheckTextKey(std::string_view key) {
  const LocalizationManager* manager = LocalizationManager::GetInstance();
  if (!manager || key.empty()) return;
  for (const Language& language : manager->languages) {
    if (!language.places.contains(engine::ToLower(key))) {
      engine::LogFault("The language {} lacks the key \"{}\"", language.languageString, key);
    }
  }
}

std::string LocalizedOrKey(const std::string& key) {
  const LocalizationManager* words = LocalizationManager::Instance();
  return words ? words->GetText(key) : key;
}

bool IsEnglishCurrent() {
  const LocalizationManager* words = LocalizationManager::Instance();
  return words && words->GetTag() == LanguageTag::LocalizationLanguageTag_EN;
}

}  // namespace game
