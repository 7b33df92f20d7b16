#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/mixer.h"

namespace drivers {

/// Takes a stream of stereo samples, piece by piece.
using SoundSink = std::function<void(std::span<const std::int16_t>)>;

/// Renders exactly as much sound as the game's clock has covered, so that a run always gives the same samples.
class ClockedSoundOutput final : public engine::SoundOutput {
 public:
  ClockedSoundOutput(engine::Mixer& mixer, SoundSink sink) : mixer_(mixer), sink_(std::move(sink)) {}

  void Advance(double seconds) override;

 private:
  engine::Mixer& mixer_;
  SoundSink sink_;
  double frames_owed_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace drivers
