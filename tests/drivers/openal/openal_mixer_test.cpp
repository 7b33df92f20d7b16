#include "drivers/openal/openal_mixer.h"

#include <functional>
#include <numeric>
#include <ranges>

#include <gtest/gtest.h>

namespace drivers {
namespace {

using engine::kMixChannels;
using engine::kMixRate;

constexpr double kFullScale = 32768;
/// A doorway's share of the clear sound.
constexpr float kThroughADoorway = 0.2f;

/// A mono clip of `seconds` made by `wave`, which gives the sample at each second, as a fraction of full scale.
std::shared_ptr<const engine::Pcm> Clip(double seconds, const std::function<double(double)>& wave) {
  auto pcm = std::make_shared<engine::Pcm>();
  pcm->samples.resize(static_cast<std::size_t>(seconds * pcm->rate));
  for (std::size_t frame = 0; frame < pcm->samples.size(); ++frame) {
    pcm->samples[frame] = static_cast<std::int16_t>(std::lrint(wave(static_cast<double>(frame) / pcm->rate) * 32767));
  }
  return pcm;
}

/// Short pips of 1 kHz with ever longer gaps, so that the gap between two pips tells where in the clip they are.
constexpr double kPips[] = {0.5, 1.1, 1.8, 2.6, 3.5, 4.5};
constexpr double kPipSeconds = 0.05;

std::shared_ptr<const engine::Pcm> Pips() {
  return Clip(6, [](double at) {
    for (const double pip : kPips) {
      if (at >= pip && at < pip + kPipSeconds) return 0.5 * std::sin(2 * engine::kPi * 1000 * (at - pip));
    }
    return 0.0;
  });
}

/// A steady tone of 200 Hz, a whole number of periods long, so that it joins up with itself as a loop.
std::shared_ptr<const engine::Pcm> Hum() {
  return Clip(1, [](double at) { return 0.25 * std::sin(2 * engine::kPi * 200 * at); });
}

/// A tone that stops at its crest, as a clip cut off in the middle of a sound does.
std::shared_ptr<const engine::Pcm> CutOffTone() {
  return Clip(0.5, [](double at) { return 0.25 * std::cos(2 * engine::kPi * 250 * at); });
}

/// A tick of 1 kHz that stops at its crest after whole periods, with no fade of its own.
std::shared_ptr<const engine::Pcm> Tick(double seconds) {
  return Clip(seconds, [](double at) { return 0.25 * std::cos(2 * engine::kPi * 1000 * at); });
}

/// What a fresh mixer renders, game frame by game frame, for `seconds`. `each_frame` is told the seconds rendered so
/// far before every frame, and may start and steer channels.
std::vector<std::int16_t> Record(double seconds, const std::function<void(engine::Mixer&, double)>& each_frame) {
  const auto mixer = MakeOpenAlMixer();
  EXPECT_TRUE(mixer);
  if (!mixer) return {};
  constexpr std::size_t kFrameFrames = kMixRate / 60;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kMixRate) * kMixChannels);
  for (std::size_t done = 0; done < samples.size(); done += kFrameFrames * kMixChannels) {
    each_frame(*mixer, static_cast<double>(done / kMixChannels) / kMixRate);
    mixer->Render(std::span(samples).subspan(done, std::min(kFrameFrames * kMixChannels, samples.size() - done)));
  }
  return samples;
}

/// A sound a little ahead and to the side, with `treble` of it clear.
engine::ChannelMix Ahead(float treble) { return {.gain = 1, .offset = {1, 0, 2}, .treble = treble}; }

engine::ChannelStart Spatial(std::shared_ptr<const engine::Pcm> pcm, double seconds, float treble, bool loop = false) {
  return {.pcm = std::move(pcm), .seconds = seconds, .loop = loop, .spatial = true, .mix = Ahead(treble)};
}

/// A channel started with `start` on the first frame.
std::vector<std::int16_t> RecordChannel(double seconds, const engine::ChannelStart& start, bool let_finish = false) {
  return Record(seconds, [&](engine::Mixer& mixer, double now) {
    if (now > 0) return;
    const auto channel = mixer.Start(start);
    ASSERT_TRUE(channel);
    if (let_finish) mixer.LetFinish(*channel);
  });
}

/// A mono clip as two ears that hear it alike.
std::vector<std::int16_t> Stereo(const engine::Pcm& pcm) {
  std::vector<std::int16_t> both;
  for (const std::int16_t sample : pcm.samples) both.insert(both.end(), {sample, sample});
  return both;
}

/// The left ear from `from` seconds on, for `seconds`.
std::vector<double> Left(const std::vector<std::int16_t>& samples, double from, double seconds) {
  std::vector<double> left;
  const auto first = static_cast<std::size_t>(from * kMixRate);
  for (std::size_t frame = first; frame < first + static_cast<std::size_t>(seconds * kMixRate); ++frame) {
    left.push_back(samples.at(frame * kMixChannels) / kFullScale);
  }
  return left;
}

/// Frames to the first sample clearly heard from `from` on.
std::ptrdiff_t Onset(const std::vector<double>& samples, std::ptrdiff_t from = 0) {
  const auto found =
      std::find_if(samples.begin() + from, samples.end(), [](double each) { return std::abs(each) > 0.02; });
  return found - samples.begin();
}

/// The frame of the pips' clip at which a recording of them begins, told by the gap between the first two pips heard.
double PlaceInPips(const std::vector<double>& samples) {
  const std::ptrdiff_t first = Onset(samples);
  const double gap = static_cast<double>(Onset(samples, first + 2 * kPipSeconds * kMixRate) - first) / kMixRate;
  const auto pip = std::ranges::min_element(std::views::iota(0, 5), {},
                                            [&](int each) { return std::abs(kPips[each + 1] - kPips[each] - gap); });
  return kPips[*pip] * kMixRate - static_cast<double>(first);
}

/// The energy of the difference against the energy of `reference`, in dB.
double Difference(const std::vector<double>& heard, const std::vector<double>& reference) {
  double error = 0, energy = 0;
  for (std::size_t index = 0; index < reference.size(); ++index) {
    error += std::pow(heard[index] - reference[index], 2);
    energy += std::pow(reference[index], 2);
  }
  return 10 * std::log10(error / energy + 1e-12);
}

/// The largest step from one sample to the next in [from, to) seconds of both ears.
double LargestStep(const std::vector<std::int16_t>& samples, double from, double to) {
  double largest = 0;
  const auto first = std::max<std::size_t>(1, static_cast<std::size_t>(from * kMixRate));
  const auto last = std::min(samples.size() / kMixChannels, static_cast<std::size_t>(to * kMixRate));
  for (std::size_t frame = first; frame < last; ++frame) {
    for (std::size_t ear = 0; ear < kMixChannels; ++ear) {
      const double step = samples[frame * kMixChannels + ear] - samples[(frame - 1) * kMixChannels + ear];
      largest = std::max(largest, std::abs(step) / kFullScale);
    }
  }
  return largest;
}

// Heard through a doorway, a sound is a clear copy and a muffled one. Whenever the channel starts or gains the muffled
// copy, the two are at one place of the clip: the sound is the same as if it had played from the start all along.
TEST(OpenAlMixerTest, TheMuffledCopyIsWhereTheClearOneIs) {
  constexpr double kFrom = 1.4, kHeard = 2.5;
  // From the start, through the moment that the others join.
  const auto through = [](float treble) {
    return Left(RecordChannel(kFrom + kHeard, Spatial(Pips(), 0, treble)), kFrom, kHeard);
  };
  const std::vector<double> muffled = through(0), doorway = through(kThroughADoorway);

  const std::vector<double> joined_muffled = Left(RecordChannel(kHeard, Spatial(Pips(), kFrom, 0)), 0, kHeard);
  const double offset = PlaceInPips(joined_muffled) - PlaceInPips(muffled);
  EXPECT_EQ(offset, 0) << "frames by which the muffled copy started mid-way is ahead in its clip";
  RecordProperty("offset frames", fmt::format("{}", offset));

  // The rest is compared once the channel has faded in and its balance has settled.
  constexpr double kSettled = 0.2;
  const auto after = [&](const std::vector<double>& samples) {
    return std::vector<double>(samples.begin() + static_cast<std::ptrdiff_t>(kSettled * kMixRate), samples.end());
  };
  std::optional<engine::Mixer::Channel> steered;
  const std::pair<const char*, std::function<void(engine::Mixer&, double)>> starts[] = {
      {"started mid-way",
       [&](engine::Mixer& mixer, double now) {
         if (now == 0) mixer.Start(Spatial(Pips(), kFrom, kThroughADoorway));
       }},
      {"muffled mid-way",
       [&](engine::Mixer& mixer, double now) {
         if (now == 0) steered = mixer.Start(Spatial(Pips(), kFrom, 1));
         if (std::abs(now - 0.05) < 0.01) mixer.Steer(*steered, Ahead(kThroughADoorway));
       }},
  };
  for (const auto& [name, start] : starts) {
    const double difference = Difference(after(Left(Record(kHeard, start), 0, kHeard)), after(doorway));
    EXPECT_LT(difference, -40) << name;
    RecordProperty(fmt::format("{} difference dB", name), fmt::format("{:.1f}", difference));
  }
}

// A loop heard through a doorway joins up with itself as it does in the room: no join is a larger step than the wave's
// own, wherever in the loop the channel started.
TEST(OpenAlMixerTest, ALoopThroughADoorwayJoinsUpWithItself) {
  for (const double from : {0.0, 0.6}) {
    for (const float treble : {0.0f, kThroughADoorway}) {
      const std::vector<std::int16_t> heard = RecordChannel(2.6, Spatial(Hum(), from, treble, true));
      const double own = LargestStep(heard, 0.1, 0.9 - from);
      ASSERT_GT(own, 0.005);
      for (const double join : {1 - from, 2 - from}) {
        const double step = LargestStep(heard, join - 0.01, join + 0.01);
        EXPECT_LT(step / own, 1.05) << "from " << from << " treble " << treble << " join at " << join;
        RecordProperty(fmt::format("join from {} treble {}", from, treble),
                       fmt::format("{:.4f} against {:.4f}", step, own));
      }
    }
  }
}

// A channel that plays to its end, clear or through a doorway, and from the start or from mid-way, fades away in the
// last few milliseconds even when its clip stops at a crest, and is silent afterwards.
TEST(OpenAlMixerTest, AChannelEndsWithoutAJump) {
  for (const double from : {0.0, 0.2}) {
    for (const float treble : {1.0f, kThroughADoorway}) {
      const double end = CutOffTone()->Seconds() - from;
      const std::vector<std::int16_t> heard = RecordChannel(end + 0.3, Spatial(CutOffTone(), from, treble), true);
      const double own = LargestStep(heard, 0.05, end - 0.05);
      ASSERT_GT(own, 0.005);
      const double largest = LargestStep(heard, end - 0.05, end + 0.3);
      EXPECT_LT(largest / own, 1.05) << "from " << from << " treble " << treble;
      RecordProperty(fmt::format("end from {} treble {}", from, treble),
                     fmt::format("{:.4f} against {:.4f}", largest, own));
      EXPECT_EQ(LargestStep(heard, end + 0.05, end + 0.3), 0) << "from " << from << " treble " << treble;
    }
  }
}

// The fade that keeps a clip's end from clicking fits the clip: a tick of a few milliseconds is heard at its own level,
// as is the last stretch of a longer clip, and either ends without a larger step than its own wave makes. Heard
// straight to the ears, the mixed output is the clip's samples, a little later, but for that fade.
TEST(OpenAlMixerTest, AShortClipKeepsItsLevelToItsEnd) {
  constexpr double kAfter = 0.1, kTail = 0.02;
  const auto energy = [](const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0,
                           [](double sum, double each) { return sum + each * each; });
  };
  const double own_step = LargestStep(Stereo(*Tick(0.1)), 0, 0.1);
  for (const double seconds : {0.002, 0.005, 0.01, 0.02, 0.5}) {
    const std::shared_ptr<const engine::Pcm> tick = Tick(seconds);
    const std::vector<std::int16_t> heard = RecordChannel(seconds + kAfter, {.pcm = tick}, true);
    // The tick starts at its crest, which tells how late it is heard (when it is heard); that first step is its own.
    const std::vector<double> start = Left(heard, 0, kAfter / 4);
    const double late = static_cast<double>(Onset(start) % start.size()) / kMixRate;
    // A short tick is weighed whole, with whatever the fade spreads past its end; a long clip by its last stretch.
    const double from = std::max(0.0, seconds - kTail);
    const double level = 10 * std::log10(energy(Left(heard, late + from, seconds - from + kAfter / 2)) /
                                             energy(Left(Stereo(*tick), from, seconds - from)) +
                                         1e-12);
    const double step = LargestStep(heard, late + from + 1.5 / kMixRate, seconds + kAfter);
    EXPECT_GT(level, -1) << seconds << " s";
    EXPECT_LT(level, 0.1) << seconds << " s";
    EXPECT_LT(step / own_step, 1.05) << seconds << " s";
    EXPECT_EQ(LargestStep(heard, late + seconds + kAfter / 2, seconds + kAfter), 0) << seconds << " s";
    RecordProperty(fmt::format("{} ms", seconds * 1000),
                   fmt::format("{:.1f} dB, step {:.4f} against {:.4f}", level, step, own_step));
  }
}

}  // namespace
}  // namespace drivers
