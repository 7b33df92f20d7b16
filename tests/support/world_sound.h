#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio.h"
#include "support/world_fixture.h"

namespace testing_support {

/// A stretch of the mixer's output. Levels are in dB below full scale.
struct Recording {
  static constexpr double kSilence = -120;
  enum Ear { Left, Right };

  double Level(Ear ear) const;
  double Level() const;
  /// The level of the changes from sample to sample, against the level itself: higher is brighter.
  double Brightness() const;
  /// The sharpest bend in the wave, as a fraction of full scale. A click is a sharp bend.
  double SharpestBend() const;
  /// Seconds to the first sample that is clearly heard; negative when there is none.
  double FirstSound() const;

  std::vector<std::int16_t> samples;
};

/// A world on the test content with sound and timelines, the bank "Probes", a listener at the origin and a speaker
/// two steps ahead of it. Nothing is mixed until a test first listens.
class SoundTest : public WorldTest {
 protected:
  SoundTest();

  /// Runs for that long and returns what was heard meanwhile.
  Recording Listen(double seconds);
  void AttachMixer();
  /// Puts a fresh mixer in place of the one attached, as a new run of the game would have.
  void ReplaceMixer();

  engine::Audio& audio;
  engine::Ref<engine::SceneObject> ears;
  engine::Ref<engine::SceneObject> speaker;
  /// Since the last Listen began.
  Recording heard;

 private:
  bool mixing_ = false;
};

}  // namespace testing_support
