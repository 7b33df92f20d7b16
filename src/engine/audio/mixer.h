#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/pcm.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

/// How one channel is to sound. The mixer glides to each new gain.
struct ChannelMix {
  float gain = 1;
  /// Where the sound comes from, as the listener sees it. This and the next three hold for spatial channels only.
  Vec3 offset{0};
  /// What is fed to the reverb, relative to `gain`.
  float wet = 0;
  float treble = 1;
  float bass = 1;
  float rate = 1;

  friend bool operator==(const ChannelMix&, const ChannelMix&) = default;
};

struct ChannelStart {
  std::shared_ptr<const Pcm> pcm;
  double seconds = 0;
  bool loop = false;
  bool spatial = false;
  ChannelMix mix;
};

/// The sound of a room.
struct Reverb {
  float seconds = 0.5f;
  float gain = 0;

  friend bool operator==(const Reverb&, const Reverb&) = default;
};

/// Turns channels into the stereo stream that the listener hears. It never starts or ends a channel with a click.
/// Render may run on another thread than the rest.
class Mixer {
 public:
  enum class Channel : int {};

  virtual ~Mixer() = default;

  /// Nothing when every channel is taken. The channel is the caller's until Cut or LetFinish.
  virtual std::optional<Channel> Start(const ChannelStart& start) = 0;
  virtual void Steer(Channel channel, const ChannelMix& mix) = 0;
  virtual void Cut(Channel channel) = 0;
  virtual void LetFinish(Channel channel) = 0;
  /// How many seconds into its sound the channel has been rendered.
  virtual double Position(Channel channel) = 0;

  virtual void SetReverb(const Reverb& reverb) = 0;
  virtual void SetBinaural(bool binaural) = 0;

  /// Fills `samples` with what comes next, left and right in turn.
  virtual void Render(std::span<std::int16_t> samples) = 0;
};

/// Where a mixer's stream goes. A device pulls by its own clock; a file follows the game's.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
