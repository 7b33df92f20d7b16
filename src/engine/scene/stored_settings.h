#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Texts by key that last between runs: the player's own, over the initial ones that the content supplies.
class StoredSettings {
 public:
  using Texts = std::map<std::string, std::string>;

  /// Reads the player's file. A damaged one (or one too large to read) is reported, kept whole under a name of its own
  /// (`KeptAs`), and counts as empty. One that stands but cannot be read, or cannot be kept, is left as it is: the
  /// values set in this run then hold until it ends.
  void Open(Texts initial, std::string path);
  /// Where the damaged file was kept; empty when it was not damaged.
  const std::string& KeptAs() const { return kept_as_; }

  bool Has(const std::string& key) const;
  std::string Get(const std::string& key) const;
  /// Writes the file at once.
  void Set(const std::string& key, std::string text);

 private:
  void KeepDamaged();

  Texts initial_;
  Texts own_;
  std::string path_;
  std::string kept_as_;
  bool leave_file_alone_ = false;
};

StoredSettings& Settings();

}  // namespace engine
