#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Texts by key that last between runs: the player's own, over the initial ones that the content supplies.
class StoredSettings {
 public:
  using Texts = std::map<std::string, std::string>;

  /// Reads the player's file. A damaged one is reported, kept aside at `BrokenCopyPath`, and counts as empty.
  void Open(Texts initial, std::string path);
  std::string BrokenCopyPath() const { return path_ + ".broken"; }

  bool Has(const std::string& key) const;
  std::string Get(const std::string& key) const;
  /// Writes the file at once.
  void Set(const std::string& key, std::string text);

 private:
  void KeepDamaged(std::string_view text) const;

  Texts initial_;
  Texts own_;
  std::string path_;
};

StoredSettings& Settings();

}  // namespace engine
