#pragma once

#include <optional>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_id.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One playing sound. It keeps its own time, and holds a channel of the mixer only while it can be heard.
struct Voice {
  enum class AfterFade { Continue, Pause, Stop };
  static constexpr float kScrubbingPerSeek = 0.5f;

  /// Glides to full level for Continue, and to silence for the others.
  void Fade(AfterFade then, float seconds);
  void Seek(double seconds);
  /// The place in the sound that a time since its start falls on.
  double Wrapped(double seconds) const;
  void Advance(double seconds);

  bool IsStill() const { return held || (after_fade == AfterFade::Pause && fade == 0); }
  bool IsStopping() const { return after_fade == AfterFade::Stop; }
  bool IsStopped() const { return IsStopping() && fade == 0; }
  bool HasRunOut() const { return !loop && position >= pcm.seconds; }

  PlayingId id = 0;
  /// The next four are 0 for a sound that is in no bank.
  std::uint32_t event = 0;
  std::uint32_t sound = 0;
  std::uint32_t bank = 0;
  std::uint32_t bus = 0;
  Ref<SceneObject> object;
  bool has_object = false;

  LazyPcm pcm;
  float gain = 1;
  float pace = 0;
  bool spatial = false;
  bool loop = false;

  double position = 0;
  float rate = 1;
  float level = 1;
  bool held = false;
  float fade = 1;
  float fade_speed = 0;
  AfterFade after_fade = AfterFade::Continue;
  /// It follows another clock, so the mixer must be kept from drifting.
  bool in_step = false;
  /// The mixer has yet to hear of the position: the voice is new, or was sought.
  bool moved = true;
  /// Seeks in quick succession raise this, as when a time bar is dragged; time wears it off.
  float scrubbing = 0;

  /// Where it is heard from. Nothing until it has first been placed.
  std::optional<ChannelMix> placement;
  std::optional<Mixer::Channel> channel;
  std::shared_ptr<const Pcm> samples;
  bool unreadable = false;
  /// Seconds that the mixer is ahead, smoothed.
  double drift = 0;
};

/// The voices that an action means.
struct VoiceFilter {
  bool Matches(const Voice& voice) const;
  /// Whether this means everything that `other` does.
  bool Covers(const VoiceFilter& other) const;

  /// 0 for any.
  std::uint32_t sound = 0;
  std::uint32_t bus = 0;
  bool global = true;
  Ref<SceneObject> object;
};

}  // namespace engine
