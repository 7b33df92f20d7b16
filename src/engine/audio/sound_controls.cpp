/*
 * Works out what the set parameters and mutes mean for a voice. Mute and Unmute keep a list of
 * filters that IsMuted tests a voice against; the other methods read a parameter, the voice's
 * object first and then the world, and fall back to a default when neither is set.
 */
#include "engine/audio/sound_controls.h"

namespace engine {
namespace {

constexpr std::uint32_t kVolume = SoundHash("Volume");
constexpr std::uint32_t kOutputMode = SoundHash("Output_Mode");
constexpr std::uint32_t kSpeed = SoundHash("Speed");
constexpr std::uint32_t kMonitoring = SoundHash("Monitoring");
constexpr std::uint32_t kMusicBus = SoundHash("music");

constexpr float kFullVolume = 60;
constexpr float kFullPercent = 100;
/// Beyond these, steps stop sounding like the same shoes.
constexpr float kSlowestRate = 0.8f;
constexpr float kFastestRate = 1.3f;

}  // namespace

void SoundControls::Mute(const VoiceFilter& filter) {
  // A filter whose object is gone looks like one that never had an object; `had_object` tells them
  // apart, and such leftovers are dropped here.
  std::erase_if(mutes_, [](const Muting& mute) { return mute.had_object && !mute.filter.object; });
  // Two filters that cover each other are the same, so muting twice adds one entry and a single
  // Unmute lifts it.
  const auto same = [&](const Muting& mute) { return filter.Covers(mute.filter) && mute.filter.Covers(filter); };
  if (std::ranges::none_of(mutes_, same)) mutes_.push_back({filter, !filter.global && filter.object});
}

void SoundControls::Unmute(const VoiceFilter& filter) {
  std::erase_if(mutes_, [&](const Muting& mute) {
    // Unmuting a bus lifts the mute of that bus, and leaves those of single sounds.
    return mute.filter.sound == filter.sound && filter.Covers(mute.filter);
  });
}

bool SoundControls::IsMuted(const Voice& voice) const {
  if (music_muted && voice.bus == kMusicBus) return true;
  return std::ranges::any_of(mutes_, [&](const Muting& mute) {
    // Unless it is global, a mute set without an object passes over voices that have one.
    return mute.filter.Matches(voice) && (mute.filter.global || mute.had_object == voice.has_object);
  });
}

float SoundControls::Volume(const Voice& voice) const {
  if (voice.sound == 0) return 1;
  // The square makes equal steps of a slider sound about equal.
  const float fraction = Clamp01(parameters.Get(kVolume, voice.object).value_or(kFullVolume) / kFullVolume);
  // A volume of 30 gives 0.5, and so a gain of 0.25.
  return fraction * fraction;
}

float SoundControls::Rate(const Voice& voice) const {
  if (voice.pace <= 0) return 1;
  // With a pace of 2, a speed of 1.8 gives 0.9, while 3 would give 1.5 and is held to 1.3.
  return std::clamp(parameters.Get(kSpeed, voice.object).value_or(voice.pace) / voice.pace, kSlowestRate, kFastestRate);
}

float SoundControls::Monitoring(const Voice& voice) const {
  return Clamp01(parameters.Get(kMonitoring, voice.object).value_or(0) / kFullPercent);
}

bool SoundControls::IsBinaural() const {
  // With nothing set the default of 100 counts, so the output is binaural.
  return parameters.Get(kOutputMode).value_or(kFullPercent) >= kFullPercent / 2;
}

}  // namespace engine
