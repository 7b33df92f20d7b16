/*
 * Estimates the amplitude of a voice's middle band from a short window at its position, or from a
 * made-up swell when no samples are loaded. The filters start from zero on each call, so the
 * result depends on the voice alone.
 */
#include "engine/audio/voice_meter.h"

#include "engine/audio/voice.h"

namespace engine {
namespace {

constexpr double kWindowSeconds = 0.03;
constexpr float kBandLowHertz = 200;
constexpr float kBandHighHertz = 3000;
constexpr float kFullScale = 32768;

constexpr float kTypicalSpeech = 0.12f;
constexpr double kSyllableTurnsPerSecond = 13;
constexpr double kPhraseTurnsPerSecond = 2.3;

float Smoothing(float hertz, int rate) { return 1 - std::exp(-2 * kPi * hertz / static_cast<float>(rate)); }

float Measure(const Pcm& pcm, double seconds) {
  const auto first = static_cast<std::size_t>(seconds * pcm.rate);
  // The extra frame keeps the divisor below above zero.
  const auto count = static_cast<std::size_t>(kWindowSeconds * pcm.rate) + 1;
  const float low_smoothing = Smoothing(kBandLowHertz, pcm.rate);
  const float high_smoothing = Smoothing(kBandHighHertz, pcm.rate);
  float below_low = 0, below_high = 0, energy = 0;
  for (std::size_t frame = first; frame < std::min(first + count, pcm.Frames()); ++frame) {
    // Reads the first channel only.
    const float sample = pcm.samples[frame * pcm.channels] / kFullScale;
    below_low += low_smoothing * (sample - below_low);
    // Subtracting `below_low` leaves what lies above the low edge; this second smoothing then
    // takes off the top.
    below_high += high_smoothing * (sample - below_low - below_high);
    energy += below_high * below_high;
  }
  // A sine's mean square is half its squared amplitude: 0.5 gives 0.125, doubled 0.25, root 0.5.
  return std::sqrt(2 * energy / static_cast<float>(count));
}

float Imitate(double seconds) {
  const double swell = std::sin(seconds * kSyllableTurnsPerSecond) * std::cos(seconds * kPhraseTurnsPerSecond);
  return kTypicalSpeech * static_cast<float>(std::abs(swell));
}

}  // namespace

float MiddleBandLevel(const Voice& voice) {
  // A held voice keeps its fade, so the product below would not be 0.
  if (voice.IsStill()) return 0;
  const float level = voice.samples ? Measure(*voice.samples, voice.position) : Imitate(voice.position);
  return level * voice.gain * voice.level * voice.fade;
}

}  // namespace engine
