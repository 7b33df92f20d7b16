#include "content_builder/sound/speech.h"

#include <fmt/format.h>

#include <algorithm>

#include "content_builder/support/files.h"
#include "content_builder/support/program.h"

namespace content_builder {
namespace {

// Flite would take any other name for a file or an address to load a voice from.
constexpr std::string_view kEnglishVoices[] = {"slt", "awb", "rms", "kal16"};

constexpr double kWordsPerMinute = 175;
constexpr double kMiddlePitchSetting = 50;
constexpr double kPitchSettingPerOctave = 45;

constexpr float kRmsDb = -20;
constexpr float kCeilingDb = -3;
constexpr float kSilenceBelowPeakDb = -42;
constexpr double kRumbleHz = 60;
constexpr double kLeadSeconds = 0.02;
constexpr double kTailSeconds = 0.06;
constexpr double kPauseSeconds = 0.6;
constexpr float kLimiterRecoveryPerSecond = 30;
/// The game's mixing rate: a clip at it is played as it stands, which costs the mixer a third of resampling it.
constexpr int kPlayingRate = 48000;

std::vector<std::string> EnglishCommand(const Line& line, const std::string& text_file, const std::string& wave_file) {
  if (std::ranges::find(kEnglishVoices, line.voice) == std::end(kEnglishVoices)) {
    throw std::runtime_error("unknown English voice \"" + line.voice + "\"");
  }
  const std::string pitch = fmt::format("f0_shift={}", line.pitch * line.size);
  const std::string stretch = fmt::format("duration_stretch={}", 1 / (line.pace * line.size));
  return {"flite", "-voice", line.voice, "--setf", pitch, "--setf", stretch, "-f", text_file, "-o", wave_file};
}

// At half the usual amplitude, which some variants would clip at.
std::vector<std::string> ChineseCommand(const Line& line, const std::string& text_file, const std::string& wave_file) {
  const std::string voice = "cmn-latn-pinyin+" + line.voice;
  const double setting = kMiddlePitchSetting + kPitchSettingPerOctave * std::log2(line.pitch * line.size);
  const std::string pitch = fmt::format("-p{:.0f}", std::clamp(setting, 0.0, 99.0));
  const std::string speed = fmt::format("-s{:.0f}", kWordsPerMinute * line.pace * line.size);
  return {"espeak-ng", "-v", voice, pitch, speed, "-a50", "-b1", "-f", text_file, "-w", wave_file};
}

void TrimSilence(Wave& wave) {
  Samples& samples = wave.channels.front();
  const float threshold = wave.Peak() * GainOf(kSilenceBelowPeakDb);
  const auto audible = [threshold](float sample) { return std::abs(sample) > threshold; };
  const size_t tail = std::find_if(samples.rbegin(), samples.rend(), audible) - samples.rbegin();
  samples.resize(samples.size() - tail + std::min(tail, wave.FramesIn(kTailSeconds)));
  const size_t lead = std::ranges::find_if(samples, audible) - samples.begin();
  samples.erase(samples.begin(), samples.begin() + (lead - std::min(lead, wave.FramesIn(kLeadSeconds))));
}

// The gain glides down ahead of each peak and back up after it.
void LimitPeaks(Wave& wave) {
  Samples& samples = wave.channels.front();
  const float ceiling = GainOf(kCeilingDb);
  const float step = kLimiterRecoveryPerSecond / wave.rate;
  Samples gains;
  for (const float sample : samples) gains.push_back(ceiling / std::max(ceiling, std::abs(sample)));
  for (size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + step);
  for (size_t i = gains.size() - 1; i > 0; --i) gains[i - 1] = std::min(gains[i - 1], gains[i] + step);
  for (size_t i = 0; i < gains.size(); ++i) samples[i] *= gains[i];
}

Wave Polished(Wave wave) {
  // A line with nothing to pronounce, such as "...", is a pause.
  if (wave.Peak() < GainOf(kSilenceBelowPeakDb)) return {wave.rate, {Samples(wave.FramesIn(kPauseSeconds))}};

  Filter(Pass::kHigh, kRumbleHz, wave.rate).Apply(wave.channels.front());
  TrimSilence(wave);
  wave.Scale(GainOf(kRmsDb) / wave.Rms());
  LimitPeaks(wave);
  wave.FadeEnds(kLeadSeconds / 2, kTailSeconds / 2);
  return wave;
}

Wave AtPlayingRate(Wave wave) {
  if (wave.rate == kPlayingRate) return wave;
  const ScratchFolder scratch;
  const std::string from = scratch.File("from.wav");
  const std::string to = scratch.File("to.wav");
  WriteFile(from, wave.Encode());
  RunProgram({"sox", "-D", from, "-b", "16", to, "rate", "-v", std::to_string(kPlayingRate)});
  return Wave::Decode(ReadFile(to));
}

}  // namespace

Wave Speak(const Line& line) {
  if (line.language != "en" && line.language != "zh") throw std::runtime_error("the language must be en or zh");
  if (std::min({line.pitch, line.pace, line.size}) <= 0)
    throw std::runtime_error("pitch, pace and size must be over 0");
  const ScratchFolder scratch;
  const std::string text_file = scratch.File("line.txt");
  const std::string wave_file = scratch.File("line.wav");
  WriteFile(text_file, line.text + "\n");
  RunProgram((line.language == "en" ? EnglishCommand : ChineseCommand)(line, text_file, wave_file));

  // Playing slower enlarges the throat; the commands have made up for what it does to pitch and pace.
  Wave wave = Wave::Decode(ReadFile(wave_file));
  wave.rate = std::lround(wave.rate / line.size);
  return AtPlayingRate(Polished(std::move(wave)));
}

Wave ReadRecording(const fs::path& path) {
  const ScratchFolder scratch;
  const std::string mono = scratch.File("mono.wav");
  RunProgram({"ffmpeg", "-v", "error", "-i", fs::absolute(path), "-ac", "1", "-c:a", "pcm_s16le", mono});
  return AtPlayingRate(Polished(Wave::Decode(ReadFile(mono))));
}

}  // namespace content_builder
