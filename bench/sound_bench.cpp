/*
 * Times the mixer with many moving voices, and a director that jumps about a dense timeline. Both
 * prepare their voices or clips before the loop, and neither waits for real time: the mixer
 * renders as fast as it is asked to.
 */
#include <benchmark/benchmark.h>

#include "drivers/openal/openal_mixer.h"
#include "engine/scene/world.h"
#include "engine/sequencer/director.h"

namespace {

using namespace engine;

/// One iteration mixes a second, so 5% of a core is 50 ms. The content builder writes every clip at the mixing rate.
void MixASecondOf32MovingVoicesWithReverb(benchmark::State& state) {
  constexpr int kVoices = 32, kSpeechRate = kMixRate, kFramesASecond = 60, kDeviceBlock = 512;
  // One second of mono noise, shared by all the voices and looped. The generator has its default
  // seed, so every run mixes the same samples.
  auto noise = std::make_shared<Pcm>(Pcm{kSpeechRate, 1, std::vector<std::int16_t>(kSpeechRate)});
  std::ranges::generate(noise->samples, std::minstd_rand());
  const auto mixer = drivers::MakeOpenAlMixer();
  mixer->SetReverb({.seconds = 0.8f, .gain = 0.5f});
  std::vector<Mixer::Channel> channels;
  while (channels.size() < kVoices) channels.push_back(*mixer->Start({.pcm = noise, .loop = true, .spatial = true}));

  std::vector<std::int16_t> block(kDeviceBlock * kMixChannels);
  float angle = 0;
  for (auto _ : state) {
    for (int frame = 1, mixed = 0; frame <= kFramesASecond; ++frame) {
      for (const Mixer::Channel channel : channels) {
        // The first term spreads the 32 voices evenly round a circle of radius 3. The small rest
        // adds up to 0.032 radians a frame, which is how far each voice moves.
        angle += 2 * kPi / kVoices + 0.001f;
        mixer->Steer(channel, {.gain = 0.02f, .offset = {3 * std::sin(angle), 0, 3 * std::cos(angle)}, .wet = 0.5f});
      }
      // Blocks do not fit a frame exactly, so the surplus carries over. At a rate of 48,000, frame
      // 1 needs 800 and gets two blocks, 1,024; frame 2 needs 1,600 and ends at 2,048.
      for (; mixed < frame * kMixRate / kFramesASecond; mixed += kDeviceBlock) mixer->Render(block);
    }
  }
}
BENCHMARK(MixASecondOf32MovingVoicesWithReverb)->Unit(benchmark::kMillisecond);

/// To stay within 1 ms.
void SeekOn40TracksOf2000Clips(benchmark::State& state) {
  constexpr int kTracks = 40, kClipsATrack = 50;
  constexpr double kClipSeconds = 4;
  World world({});
  Timeline timeline;
  Director& director = CreateObject("Stage").Add<Director>();
  while (timeline.tracks.size() < kTracks) {
    // Tracks are held by pointer, so this reference and the binding stay good while the list
    // grows.
    Track& track = *timeline.tracks.emplace_back(std::make_unique<Track>());
    director.Bind(track, &director.object());
    for (int index = 0; index < kClipsATrack; ++index) {
      Clip& clip = track.CreateDefaultClip();
      // Clips lie end to end, clip 7 from 28 to 32 s, so a seek anywhere in the 200 s lands in a
      // clip on all 40 tracks.
      clip.start = index * kClipSeconds;
      clip.duration = kClipSeconds;
    }
  }
  director.SetTimeline(&timeline);
  director.Play();
  for (auto _ : state) {
    director.SetTime(RandomFloat() * director.Duration());
    director.Evaluate();
  }
}
BENCHMARK(SeekOn40TracksOf2000Clips)->Unit(benchmark::kMillisecond);

}  // namespace
