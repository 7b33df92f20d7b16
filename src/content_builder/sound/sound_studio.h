#pragma once

#include <map>

#include "content_builder/support/cache.h"
#include "content_builder/support/json.h"

namespace content_builder {

/// Turns the recipe of a clip into a WAV file in the cache: a recording, synthesised speech or layers of tones.
class SoundStudio {
 public:
  SoundStudio(fs::path recordings_folder, const Cache& cache);

  fs::path WaveFile(const Json& recipe) const;
  double Seconds(const Json& recipe) const;

  /// A text that is equal for recipes that give the same clip.
  std::string Identity(const Json& recipe) const;

  /// Changes whenever a recording is added, changed or removed.
  const std::string& RecordingsHash() const { return recordings_hash_; }

 private:
  fs::path recordings_folder_;
  const Cache& cache_;
  std::map<std::string, std::string> hash_by_recording_;
  std::string recordings_hash_;
};

}  // namespace content_builder
