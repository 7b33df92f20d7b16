#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays plain clips, without banks or events. It plays only while active and enabled.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);
  /// A sound that belongs to no source.
  static void PlayAt(const AudioClip* played, Vec3 position);

  void OnEnable() override;
  void AfterFrame() override;
  void OnDisable() override { Stop(); }

  /// Goes on after Pause, else starts `clip` from its beginning.
  void Play();
  /// Plays over whatever else this source is playing. Bears null.
  void PlayOneShot(const AudioClip* played);
  void Pause();
  /// Ends the one-shots too.
  void Stop();
  bool IsPlaying() const;

  /// What sound that is routed through this source is multiplied by.
  float Level() const { return IsActiveAndEnabled() && !mute ? Clamp01(volume) : 0; }

  Ref<AudioClip> clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool spatial = false;
  bool play_on_enable = false;

 private:
  PlayingId Begin(const AudioClip* played, bool looping);
  void Hold(bool held);

  std::vector<PlayingId> playing_;
  PlayingId main_ = 0;
  bool paused_ = false;
};

}  // namespace engine
