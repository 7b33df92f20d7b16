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
  const std::optional<std::string> text = ReadPlayerFile(path_);
  if (!text) return LogError("The settings in {} cannot be read and are passed over", path_);
  const Value stored = ParseJson(*text).value_or(Value());
  if (!stored.IsRecord()) return KeepDamaged(*text);
  for (const auto& [key, value] : stored.AsRecord()) {
    if (value.IsString()) own_[key] = value.AsString();
  }
}

// The next change writes the whole file afresh, so the player's damaged one is first kept beside it, as the save does.
void StoredSettings::KeepDamaged(std::string_view text) const {
  if (ReplaceFile(BrokenCopyPath(), text)) {
    LogError("The settings in {} are damaged and are passed over; they are kept in {}", path_, BrokenCopyPath());
  } else {
    LogError("The settings in {} are damaged and are passed over; they could not be kept", path_);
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
