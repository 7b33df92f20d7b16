/*
 * Finds or makes the wave for a recipe, with a cache keyed by the recipe's identity. WaveFile and
 * Identity choose in the same order, a recording first, then speech, then layers, and have to stay
 * in step or the cache would hand out the wrong clip. The recordings are read and hashed once, in
 * the constructor.
 */
#include "content_builder/sound/sound_studio.h"

#include <fmt/format.h>

#include "content_builder/sound/speech.h"
#include "content_builder/sound/synthesiser.h"

namespace content_builder {
namespace {

std::string RecordingName(const Json& recipe) { return recipe.value("recording", "") + ".wav"; }

Line ReadLine(const Json& recipe) {
  AllowFields(recipe, {"speech", "language", "recording", "voice", "pitch", "pace", "size"});
  return {recipe.at("speech"),        recipe.at("language"),     recipe.at("voice"),
          recipe.value("pitch", 1.0), recipe.value("pace", 1.0), recipe.value("size", 1.0)};
}

}  // namespace

SoundStudio::SoundStudio(fs::path recordings_folder, const Cache& cache)
    : recordings_folder_(std::move(recordings_folder)), cache_(cache) {
  for (const fs::path& name : FilesBelow(recordings_folder_)) {
    const std::string& hash = hash_by_recording_[name] = Hash(ReadFile(recordings_folder_ / name));
    // Each round hashes the previous result with a name and its contents, so a renamed file
    // changes the total too.
    recordings_hash_ = Hash(recordings_hash_ + name.string() + hash);
  }
}

fs::path SoundStudio::WaveFile(const Json& recipe) const {
  return cache_.File(Identity(recipe), [&] {
    const std::string recording = RecordingName(recipe);
    // When the named recording is not in the folder, the recipe falls through to speech or layers.
    if (hash_by_recording_.contains(recording)) return ReadRecording(recordings_folder_ / recording).Encode();
    return (recipe.contains("speech") ? Speak(ReadLine(recipe)) : Synthesise(recipe)).Encode();
  });
}

double SoundStudio::Seconds(const Json& recipe) const { return Wave::SecondsOfFile(WaveFile(recipe)); }

std::string SoundStudio::Identity(const Json& recipe) const {
  const auto recording = hash_by_recording_.find(RecordingName(recipe));
  // Pitch, voice and the like play no part once a recording is found.
  if (recording != hash_by_recording_.end()) return "recording " + recording->second;
  if (!recipe.contains("speech")) return "layers " + recipe.dump();
  // ReadLine fills in the defaults, so a recipe with pitch 1 and one without a pitch get the same
  // identity.
  const Line line = ReadLine(recipe);
  return fmt::format("speech {} {} {} {} {} {}", line.language, line.voice, line.pitch, line.pace, line.size,
                     line.text);
}

}  // namespace content_builder
