#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

class SoundControls;

/// Every playing voice. It keeps their time, and gives those that can be heard to the mixer, if there is one.
class VoicePool {
 public:
  explicit VoicePool(const SoundControls& controls) : controls_(controls) {}

  void Attach(std::unique_ptr<Mixer> mixer, std::unique_ptr<SoundOutput> output);
  void Advance(double seconds);
  /// Drops the voices that are over and brings the mixer up to date with the rest.
  void Flush();

  /// Runs `visit` on each voice of one posting that has not been stopped.
  template <class Visit>
  void ForPosting(PlayingId id, Visit visit) {
    for (Voice& voice : voices) {
      if (voice.id == id && !voice.IsStopped()) visit(voice);
    }
  }

  /// The oldest first.
  std::vector<Voice> voices;

 private:
  void DropFinished();
  void Place(Voice& voice, float seconds) const;
  ChannelMix MixOf(const Voice& voice) const;
  void Sound(Voice& voice);
  void Silence(Voice& voice);
  void MeasureDrift(Voice& voice);

  const SoundControls& controls_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<SoundOutput> output_;
  double unplaced_seconds_ = 0;
};

}  // namespace engine
