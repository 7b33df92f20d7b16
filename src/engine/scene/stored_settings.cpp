/*
 * Looks a key up in the player's own texts first and then in the initial ones. Open fills both
 * layers, the own one from a JSON file, and each Set rewrites that file unless there is no path or
 * leave_file_alone_ bars it.
 */
#include "engine/scene/stored_settings.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/run_wide.h"
#include "engine/scene/type.h"

namespace engine {

StoredSettings& Settings() { return RunWide<StoredSettings>(); }

void StoredSettings::Open(Texts initial, std::string path) {
  // Everything is reset first, so a second Open carries nothing over from the first.
  initial_ = std::move(initial);
  path_ = std::move(path);
  own_.clear();
  kept_as_.clear();
  leave_file_alone_ = false;
  if (path_.empty()) return;
  const StoredFile file = ReadStoredFile(path_);
  switch (file.state) {
    case StoredFile::State::Missing:
      return;
    case StoredFile::State::Unreadable:
      leave_file_alone_ = true;
      return LogError("The settings in {} cannot be read and are passed over; the file is left as it is", path_);
    case StoredFile::State::TooLarge:
      return KeepDamaged();
    case StoredFile::State::Read:
      break;
  }
  const Value stored = ParseJson(file.bytes).value_or(Value());
  // Text that does not parse ends up here too, as a value that is no record.
  if (!stored.IsRecord()) return KeepDamaged();
  for (const auto& [key, value] : stored.AsRecord()) {
    // Other kinds of value are skipped, so the next Set writes the file without them.
    if (value.IsString()) own_[key] = value.AsString();
  }
}

// The next change writes the whole file afresh, so the player's damaged one is first kept whole, as the save does.
void StoredSettings::KeepDamaged() {
  if (std::optional<std::string> copy = KeepDamagedFile(path_)) {
    kept_as_ = std::move(*copy);
    LogError("The settings in {} are damaged and are passed over; they are kept in {}", path_, kept_as_);
  } else {
    // Without a copy this file is the only one, and the flag keeps Set from replacing it.
    leave_file_alone_ = true;
    LogError("The settings in {} are damaged and are passed over; they could not be kept, and are left as they are",
             path_);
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
  if (path_.empty()) return;
  if (leave_file_alone_) return LogWarning("The settings are not written: {} is left as it is", path_);
  // Only the player's own texts are written, so a key never set keeps following the content's
  // initial value.
  std::ignore = ReplaceFile(path_, WriteJson(ToValue(own_)));
}

}  // namespace engine
