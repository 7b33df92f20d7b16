/*
 * Builds a clip by adding layers of tones or noise to a mix, then applies reverb, a closing fade
 * and the final level. Noise layers draw from one random generator in turn, so their order affects
 * the samples. In a loop, sounds that pass the end wrap round to the start, and layers that last
 * throughout are made so that their ends meet. The level comes last because the earlier steps
 * change the peak.
 */
#include "content_builder/sound/synthesiser.h"

#include <array>
#include <numbers>
#include <random>

namespace content_builder {
namespace {

constexpr int kRate = 48000;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kMaxSeconds = 600;
// After seven decays the level is exp(-7), about 0.0009 or 61 dB down.
constexpr double kDecaysUntilSilent = 7;
constexpr double kDefaultAttack = 0.001;
constexpr double kDefaultRelease = 0.01;
constexpr float kDefaultPeakDb = -12;
constexpr float kCeilingDb = -1;
constexpr float kNoiseRms = 0.4f;

// Echo lengths in frames, without common factors; the right channel's are a little longer.
constexpr size_t kEchoes[] = {1687, 1931, 2213, 2549, 2903, 3343};
constexpr size_t kEchoSpread = 46;
constexpr double kReverbSeconds = 1.8;
constexpr float kEchoBrightness = 0.45f;

using Pair = std::array<double, 2>;

/// The clip that layers are added to.
struct Mix {
  Wave wave;
  bool loops;
  std::mt19937 random;
};

// `periodic` moves each overtone to the nearest pitch that fits the length a whole number of times.
Samples Tone(const Json& layer, size_t frames, bool periodic) {
  const double hz = layer.at("hz");
  const double to_hz = layer.value("to_hz", hz);
  if (hz <= 0 || to_hz <= 0) throw std::runtime_error("a pitch must be over 0");
  // The pitch changes by an equal factor per frame, so a glide from 440 to 880 Hz passes 622 Hz
  // halfway, not 660.
  const double glide = std::pow(to_hz / hz, 1.0 / frames);
  Samples samples(frames);
  for (const auto& [multiple, strength] : layer.value("partials", std::vector<Pair>{{1, 1}})) {
    double step = hz * multiple / kRate;
    // The step is in turns per frame. At 440.3 Hz over 48000 frames, 440.3 turns become 440, so
    // the wave ends where it began.
    if (periodic) step = std::round(step * frames) / frames;
    // Half a turn per frame is the highest pitch the rate can hold; an overtone that starts there
    // or above would fold back as a false lower one.
    if (step >= 0.5) continue;
    double phase = 0;
    for (float& sample : samples) {
      sample += strength * std::sin(kTurn * phase);
      phase += step;
      step *= glide;
    }
  }
  return samples;
}

// Each filter first runs over a copy, which leaves it in the state that makes the end lead into the start.
Samples Noise(const Pair& band, size_t frames, std::mt19937& random) {
  Wave noise{kRate, {Samples(frames)}};
  Samples& samples = noise.channels.front();
  // The raw numbers of the generator are fixed by the C++ standard, while its distributions may
  // differ between libraries.
  for (float& sample : samples) sample = 2.0 * random() / random.max() - 1;
  for (Filter filter : {Filter(Pass::kHigh, band[0], kRate), Filter(Pass::kLow, band[1], kRate)}) {
    Samples rehearsal = samples;
    filter.Apply(rehearsal);
    filter.Apply(samples);
  }
  // A narrow band keeps little of the noise, so the level is restored after filtering and the
  // width does not decide the loudness.
  noise.Scale(kNoiseRms / noise.Rms());
  return samples;
}

void ApplyEnvelope(Samples& samples, const Json& layer) {
  const double attack = layer.value("attack", kDefaultAttack) * kRate;
  const double release = layer.value("release", kDefaultRelease) * kRate;
  // The level falls to 1/e in the decay time: with a decay of 0.5 it is about 0.37 after 24000
  // frames.
  const double fall = layer.contains("decay") ? std::exp(-1 / (layer["decay"].get<double>() * kRate)) : 1;
  double level = 1;
  for (size_t i = 0; i < samples.size(); ++i, level *= fall) {
    samples[i] *= level * Ramp(i, attack) * Ramp(samples.size() - 1 - i, release);
  }
}

void ApplySway(Samples& samples, const Pair& sway) {
  const auto [times, depth] = sway;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Whole swings make the end meet the start. Each begins at its quietest: a depth of 0.5 moves
    // the gain from 0.5 up to 1 and back.
    samples[i] *= 1 - depth * (1 + std::cos(kTurn * std::round(times) * i / samples.size())) / 2;
  }
}

void Place(Mix& mix, const Samples& samples, const Json& layer) {
  const size_t start = mix.wave.FramesIn(std::max(0.0, layer.value("at", 0.0)));
  // Pan -1, 0 and 1 give angles of 0, 45 and 90 degrees. The squares of the two shares add up to
  // 1, so the power stays even, with 0.71 on each side in the middle.
  const double angle = (layer.value("pan", 0.0) + 1) * kTurn / 8;
  const Pair shares = mix.wave.channels.size() == 1 ? Pair{1, 0} : Pair{std::cos(angle), std::sin(angle)};
  for (size_t side = 0; side < mix.wave.channels.size(); ++side) {
    Samples& channel = mix.wave.channels[side];
    const float gain = layer.value("gain", 1.0) * shares[side];
    // Outside a loop, whatever passes the end is cut. In a loop of 48000 frames, a layer of 16000
    // placed at 40000 puts its last 8000 at the start.
    for (size_t i = 0; i < samples.size() && (mix.loops || start + i < channel.size()); ++i) {
      channel[(start + i) % channel.size()] += gain * samples[i];
    }
  }
}

void AddLayer(Mix& mix, const Json& layer) {
  AllowFields(layer, {"hz", "to_hz", "partials", "noise", "at", "seconds", "attack", "release", "decay", "gain", "pan",
                      "sway"});
  const bool throughout = !layer.contains("seconds") && !layer.contains("decay");
  const bool endless = throughout && mix.loops;
  // A given length wins over the decay; a decay of 0.5 alone makes a layer of 3.5 seconds.
  const double seconds =
      throughout ? mix.wave.Seconds() : layer.value("seconds", layer.value("decay", 0.0) * kDecaysUntilSilent);
  if (seconds * kRate < 1 || seconds > kMaxSeconds) throw std::runtime_error("a layer's length is out of range");

  const size_t frames = mix.wave.FramesIn(seconds);
  Samples samples = layer.contains("noise") ? Noise(layer["noise"], frames, mix.random) : Tone(layer, frames, endless);
  // An envelope would leave a dip at the seam of an endless layer in every round.
  if (!endless) ApplyEnvelope(samples, layer);
  if (layer.contains("sway")) ApplySway(samples, layer["sway"]);
  Place(mix, samples, layer);
}

// A loop is run through until its tail has settled, and only the last round is kept.
void AddReverb(Samples& samples, size_t spread, float amount, bool loops) {
  const Samples dry = samples;
  // A loop of one second gives 5.6, cut to 5 rounds, of which four only settle the echoes.
  const size_t rounds = loops ? 2 + 2 * kReverbSeconds * kRate / dry.size() : 1;
  const float share = amount / std::size(kEchoes);
  for (const size_t length : kEchoes) {
    Samples line(length + spread);
    // The loss per pass is set so that each line falls by 60 dB in the reverb time, whatever its
    // length: 1687 frames lose about 1.2 dB.
    const float feedback = GainOf(-60 * (line.size() / (kReverbSeconds * kRate)));
    float dulled = 0;
    for (size_t i = 0; i < rounds * dry.size(); ++i) {
      float& echo = line[i % line.size()];
      // This low-pass sits inside the feedback, so high tones die away sooner than low ones.
      dulled += kEchoBrightness * (echo - dulled);
      echo = dry[i % dry.size()] + feedback * dulled;
      if (i / dry.size() == rounds - 1) samples[i % dry.size()] += share * dulled;
    }
  }
}

void SetLevel(Wave& wave, const Json& recipe) {
  const float peak = wave.Peak();
  // Silence has no level to scale from, and the divisions below would be by zero.
  if (peak == 0) return;
  const float gain =
      recipe.contains("rms") ? GainOf(recipe["rms"]) / wave.Rms() : GainOf(recipe.value("peak", kDefaultPeakDb)) / peak;
  // The requested level gives way when it would lift the peak above the ceiling, which can happen
  // with rms.
  wave.Scale(std::min(gain, GainOf(kCeilingDb) / peak));
}

}  // namespace

Wave Synthesise(const Json& recipe) {
  AllowFields(recipe, {"seconds", "layers", "peak", "rms", "loop", "stereo", "reverb", "seed"});
  const double seconds = recipe.at("seconds");
  if (seconds * kRate < 1 || seconds > kMaxSeconds) throw std::runtime_error("the clip's length is out of range");

  Mix mix{{kRate}, recipe.value("loop", false), std::mt19937(recipe.value("seed", 0))};
  mix.wave.channels.assign(recipe.value("stereo", false) ? 2 : 1, Samples(mix.wave.FramesIn(seconds)));
  for (const Json& layer : recipe.at("layers")) AddLayer(mix, layer);
  for (size_t side = 0; recipe.contains("reverb") && side < mix.wave.channels.size(); ++side) {
    AddReverb(mix.wave.channels[side], side * kEchoSpread, recipe["reverb"], mix.loops);
  }
  if (!mix.loops) mix.wave.FadeEnds(0, kDefaultRelease);
  SetLevel(mix.wave, recipe);
  return mix.wave;
}

}  // namespace content_builder
