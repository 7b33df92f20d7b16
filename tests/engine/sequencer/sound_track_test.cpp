/*
 * Plays timelines with sound tracks and measures in the recording whether the sound keeps to the
 * director's time through seeks, pauses, uneven frames and a device that drifts. Lag() runs the
 * world to the middle of a second, then compares the next pip with the director's next whole
 * second.
 */
#include "drivers/headless/clocked_sound_output.h"
#include "drivers/openal/openal_mixer.h"
#include "engine/audio/mixer.h"
#include "engine/sequencer/director.h"
#include "support/world_sound.h"

namespace engine {
namespace {

using namespace testing_support;

constexpr double kInStep = 0.02;

class SoundTrackTest : public SoundTest {
 protected:
  void Play(const char* timeline, double from) {
    director.SetTimeline(FindAsset<Timeline>(timeline));
    director.SetTime(from);
    director.Play();
    RunFrames();
  }

  /// Listens for the next pip, and gives how much later it came than the director's next whole second.
  double Lag() {
    while (std::abs(director.Time() - std::floor(director.Time()) - 0.5) > 0.25) RunFrames();
    // The time is now between .25 and .75 of a second, so the pip is due well inside the second
    // listened to. At 5.6 it is due in 0.4, and a first sound at 0.41 gives a lag of 0.01.
    const double due = std::ceil(director.Time()) - director.Time();
    return Listen(1).FirstSound() - due;
  }

  // The first stretch is thrown away, so that sound already on its way to the output does not
  // count.
  bool IsSilent() { return Listen(0.1), Listen(0.3).Level() == Recording::kSilence; }

  Director& director = CreateObject("Stage").Add<Director>();
};

TEST_F(SoundTrackTest, WhatIsHeardIsAtTheDirectorsTime) {
  AttachMixer();
  Play("Probes/Pips", 0.907);
  RunSeconds(0.3);
  EXPECT_NEAR(Lag(), 0, kInStep) << "from the clip's start";

  for (const double time : {12.31, 5.6, 47.4}) {
    director.SetTime(time);
    director.Evaluate();
    EXPECT_NEAR(Lag(), 0, kInStep) << "after a seek to " << time;
  }

  director.Pause();
  // Not a whole second, as pips that ran on through a pause of exactly one second would still seem
  // in step.
  RunSeconds(0.77);
  director.Resume();
  RunFrames();
  EXPECT_NEAR(Lag(), 0, kInStep) << "after a resume";

  Time().scale = 0;
  RunFrames();
  EXPECT_LT(Listen(1.3).FirstSound(), 0) << "while time stands still";
  Time().scale = 1;
  RunFrames();
  EXPECT_NEAR(Lag(), 0, kInStep) << "after it moves again";
}

TEST_F(SoundTrackTest, StaysInStepThroughTenMinutesOfUnevenFrames) {
  AttachMixer();
  Play("Probes/Pips", 0);
  while (director.Time() < 597) {
    // Dropping the recording on every frame keeps ten minutes of samples from piling up.
    heard = {};
    world.RunFrame(RandomInt(0, 200) == 0 ? 0.6 : RandomFloat(0.004f, 0.09f));
  }
  EXPECT_NEAR(Lag(), 0, kInStep);
}

TEST_F(SoundTrackTest, StaysInStepWithADeviceWhoseClockRunsFast) {
  struct FastDevice final : SoundOutput {
    FastDevice(Mixer& mixer, drivers::SoundSink sink) : output(mixer, std::move(sink)) {}
    void Advance(double seconds) override { output.Advance(seconds * 1.002); }
    drivers::ClockedSoundOutput output;
  };
  auto mixer = drivers::MakeOpenAlMixer();
  auto device = std::make_unique<FastDevice>(*mixer, [this](std::span<const std::int16_t> samples) {
    heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
  });
  // The device took its reference to the mixer before this move; moving the pointer leaves the
  // mixer itself where it is.
  audio.Attach(std::move(mixer), std::move(device));

  Play("Probes/Pips", 1);
  // Over 25.5 seconds the device gains 0.2 percent, about 0.05 seconds, which is more than kInStep
  // allows unless the sound is corrected. The director is then at 26.5, half a second before a
  // pip.
  RunSeconds(25.5);
  heard = {};
  RunSeconds(1);
  EXPECT_NEAR(heard.FirstSound(), 0.5, kInStep);
}

TEST_F(SoundTrackTest, APausedDirectorIsSilentEvenWhenEvaluated) {
  Play("Probes/Hum", 1);
  EXPECT_FALSE(IsSilent());
  director.Pause();
  EXPECT_TRUE(IsSilent());
  director.SetTime(3);
  director.Evaluate();
  EXPECT_TRUE(IsSilent());
  director.Resume();
  EXPECT_FALSE(IsSilent());
  director.Stop();
  EXPECT_TRUE(IsSilent());
}

TEST_F(SoundTrackTest, RetriggersAndFades) {
  Play("Probes/Hum", 7);
  const double full = Listen(0.3).Level();
  audio.StopAll();
  // The track has to start its sound again by itself after StopAll, at the same level as before.
  EXPECT_NEAR(Listen(0.3).Level(), full, 1);
  RunSeconds(1.3);
  EXPECT_NEAR(Listen(0.2).Level(), full - 6, 1);
}

}  // namespace
}  // namespace engine
