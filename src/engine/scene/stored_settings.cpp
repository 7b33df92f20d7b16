#include "engine/scene/stored_settings.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/run_wide.h"
#include "engine/scene/type.h"

namespace engine {

StoredSettings& Settings() { return RunWide<StoredSettings>(); }

void StoredSettings::Open(Texts initial, std::string path) {
  initial_ = std::move(initial);
  path_ = std::move(path);
  if (!FileExists(path_)) return;
  const Value stored = ParseJson(ReadFile(path_).value_or("")).value_or(Value());
  if (!stored.IsRecord()) LogError("The settings in {} are damaged and are passed over", path_);
  for (const auto& [key, text] : stored.AsRecord()) {
    if (text.IsString()) own_[key] = text.AsString();
  }
}

bool StoredSettings::Has(const std::string& key) const { return own_.contains(key) || initial_.contains(key); }

std::string StoredSettings::Get(const std::string& key) const {
  if (own_.contains(key)) return own_.at(key);
  return initial_.contains(key) ? initial_.at(key) : "";
}

void StoredSettings::Set(const std::string& key, std::string text) {
  own_[key] = std::move(text);
  // A failure is logged, and the value still holds for this run.
  if (!path_.empty()) std::ignore = ReplaceFile(path_, WriteJson(ToValue(own_)));
}

}  // namespace engine
