/*
 * Records what the mixer plays and measures it. Samples are 16-bit and interleaved, left then
 * right, so neighbours in time for one ear are two apart. Listen attaches the mixer on first use,
 * clears `heard` and runs frames while the output callback fills it.
 */
#include "support/world_sound.h"

#include <utility>

#include "drivers/headless/clocked_sound_output.h"
#include "drivers/openal/openal_mixer.h"
#include "engine/audio/register.h"
#include "engine/sequencer/register.h"

namespace testing_support {
namespace {

constexpr double kFullScale = 32768;
constexpr int kClearlyHeard = 500;

double Decibels(double energy, std::size_t count) {
  // The mean square over full scale squared: a steady 16384 gives 0.25, about -6 dB. Silence gives
  // minus infinity, raised to kSilence. An empty recording gives NaN, and std::max returns its
  // first argument then, so the order of the two matters.
  return std::max(Recording::kSilence, 10 * std::log10(energy / static_cast<double>(count) / kFullScale / kFullScale));
}

}  // namespace

double Recording::Level(Ear ear) const {
  double energy = 0;
  for (std::size_t i = ear; i < samples.size(); i += 2) energy += std::pow(samples[i], 2);
  return Decibels(energy, samples.size() / 2);
}

double Recording::Level() const {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return Decibels(energy, samples.size());
}

double Recording::Brightness() const {
  double energy = 0;
  for (std::size_t i = 2; i < samples.size(); ++i) energy += std::pow(samples[i] - samples[i - 2], 2);
  // Samples that flip between +A and -A change by 2A, which gives about +6 dB; slow waves fall far
  // below zero. Pure silence gives 0, since both terms are -120.
  return Decibels(energy, samples.size()) - Level();
}

double Recording::SharpestBend() const {
  int sharpest = 0;
  for (std::size_t i = 4; i < samples.size(); ++i) {
    // The second difference for one ear: a straight ramp gives 0, while 0, 0, 16384 gives 0.5. The
    // result can exceed 1.
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
  }
  return sharpest / kFullScale;
}

double Recording::FirstSound() const {
  const auto found = std::ranges::find_if(samples, [](int sample) { return std::abs(sample) > kClearlyHeard; });
  // Index 960 is frame 480 of the left ear; index 961, its right-ear partner, counts as half a
  // frame later.
  return found == samples.end() ? -1 : static_cast<double>(found - samples.begin()) / 2 / engine::kMixRate;
}

SoundTest::SoundTest() : WorldTest(BuildFolder() + "/test-content"), audio(engine::Audio::Get()) {
  engine::RegisterAudioTypes(world.types);
  engine::RegisterSequencerTypes(world.types);
  engine::InstallAudio(world);
  engine::InstallSequencer(world);
  audio.LoadBank("Probes");
  ears = &Spawn(R"({"name": "Ears", "components": [{"type": "SoundListener"}]})");
  speaker = &Spawn(R"({"name": "Speaker", "position": [0, 0, 2], "components": [{"type": "SoundEmitter"}]})");
}

void SoundTest::AttachMixer() {
  // Later calls do nothing, so the mixer and its state carry over from one Listen to the next.
  if (std::exchange(mixing_, true)) return;
  auto mixer = drivers::MakeOpenAlMixer();
  // The output refers to the mixer, so it is made before the pointer is moved; the move leaves the
  // mixer at the same address.
  auto output = std::make_unique<drivers::ClockedSoundOutput>(*mixer, [this](std::span<const std::int16_t> samples) {
    heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
  });
  audio.Attach(std::move(mixer), std::move(output));
}

void SoundTest::ReplaceMixer() {
  audio.Attach(nullptr, nullptr);
  // Without this reset AttachMixer would return early and leave no mixer attached.
  mixing_ = false;
  AttachMixer();
}

Recording SoundTest::Listen(double seconds) {
  AttachMixer();
  heard = {};
  RunSeconds(seconds);
  // Returns a copy; `heard` keeps growing as further frames are mixed, until the next Listen
  // clears it.
  return heard;
}

}  // namespace testing_support
