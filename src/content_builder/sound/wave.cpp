/*
 * Converts between 16-bit WAV files and float samples held per channel, and provides the level
 * measures, fades and filter that the sound makers share. Numbers are copied to and from the file
 * in the machine's own byte order, so the code needs a little-endian one, as WAV is. SecondsOfFile
 * reads only the header and depends on the layout that Encode writes.
 */
#include "content_builder/sound/wave.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "content_builder/support/formats.h"

namespace content_builder {
namespace {

constexpr float kFullScale = 32767;
constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;

/// The "fmt " chunk of a WAV file.
struct Format {
  uint16_t encoding = 1;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t bytes_per_second = 0;
  uint16_t frame_size = 0;
  uint16_t bits = 16;
};

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
  if (offset + sizeof(T) > bytes.size()) throw std::runtime_error("not a whole WAV file");
  T value;
  // A copy is needed because the offset may not be aligned for the type.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
  for (size_t at = kRiffHeaderSize;;) {
    // A missing chunk ends the search here: once the position passes the end, ReadAt throws.
    const size_t size = ReadAt<uint32_t>(file, at + name.size());
    if (file.substr(at).starts_with(name)) return file.substr(at + kChunkHeaderSize, size);
    // Chunks start at even offsets, so one of 5 bytes is followed by a filler byte and the step is
    // 14.
    at += kChunkHeaderSize + size + size % 2;
  }
}

std::string Chunk(std::string name, const std::string& body) {
  AppendBytes(name, static_cast<uint32_t>(body.size()));
  return name + body;
}

}  // namespace

Wave Wave::Decode(std::string_view file) {
  const auto format = ReadAt<Format>(FindChunk(file, "fmt "), 0);
  if (format.bits != Format().bits || format.channels == 0) throw std::runtime_error("not a 16-bit WAV file");
  const std::string_view data = FindChunk(file, "data");
  // An incomplete last frame is dropped: 10 bytes of stereo hold 2 frames.
  const size_t frames = data.size() / sizeof(int16_t) / format.channels;
  Wave wave{static_cast<int>(format.rate), std::vector(format.channels, Samples(frames))};
  for (size_t i = 0; i < frames * format.channels; ++i) {
    // Samples are interleaved, so number 5 of a stereo file is frame 2 of channel 1.
    wave.channels[i % format.channels][i / format.channels] = ReadAt<int16_t>(data, i * sizeof(int16_t)) / kFullScale;
  }
  return wave;
}

std::string Wave::Encode() const {
  Format format{.channels = static_cast<uint16_t>(channels.size()), .rate = static_cast<uint32_t>(rate)};
  format.frame_size = format.channels * sizeof(int16_t);
  format.bytes_per_second = format.rate * format.frame_size;
  std::string header;
  AppendBytes(header, format);

  std::string data;
  for (size_t frame = 0; frame < Frames(); ++frame) {
    for (const Samples& channel : channels) {
      // Without the clamp, a sample above 1 would not fit 16 bits and could flip its sign.
      AppendBytes(data, static_cast<int16_t>(std::lround(std::clamp(channel[frame], -1.0f, 1.0f) * kFullScale)));
    }
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", header) + Chunk("data", data));
}

double Wave::SecondsOfFile(const std::filesystem::path& path) {
  // That is 44 bytes, the size of everything Encode puts before the samples. A mono file of 96044
  // bytes at 48000 Hz thus lasts 96000 / 96000 = 1 second.
  std::string header(kRiffHeaderSize + 2 * kChunkHeaderSize + sizeof(Format), '\0');
  std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
  const auto format = ReadAt<Format>(FindChunk(header, "fmt "), 0);
  return static_cast<double>(std::filesystem::file_size(path) - header.size()) / format.bytes_per_second;
}

float Wave::Peak() const {
  float peak = 0;
  for (const Samples& channel : channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

float Wave::Rms() const {
  double energy = 0;
  for (const Samples& channel : channels) {
    for (const float sample : channel) energy += sample * sample;
  }
  return std::sqrt(energy / (Frames() * channels.size()));
}

void Wave::Scale(float gain) {
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

void Wave::FadeEnds(double in_seconds, double out_seconds) {
  for (Samples& channel : channels) {
    for (size_t i = 0; i < channel.size(); ++i) {
      // The second ramp counts from the end, so the last sample becomes 0 if there is a fade out.
      channel[i] *= Ramp(i, in_seconds * rate) * Ramp(channel.size() - 1 - i, out_seconds * rate);
    }
  }
}

double Ramp(double position, double length) {
  // This test comes first so that a length of 0 means no fade, even at position 0.
  if (position >= length) return 1;
  return position <= 0 ? 0 : (1 - std::cos(std::numbers::pi * position / length)) / 2;
}

Filter::Filter(Pass pass, double hz, int rate) {
  // The tangent grows without bound towards half the rate, so the pitch is held below that.
  const double k = std::tan(std::numbers::pi * std::clamp(hz / rate, 1e-5, 0.49));
  const double norm = 1 / (1 + std::numbers::sqrt2 * k + k * k);
  // The third input factor equals the first in both passes, so Apply uses b0_ for it as well.
  b0_ = pass == Pass::kLow ? k * k * norm : norm;
  b1_ = pass == Pass::kLow ? 2 * b0_ : -2 * b0_;
  a1_ = 2 * (k * k - 1) * norm;
  a2_ = (1 - std::numbers::sqrt2 * k + k * k) * norm;
}

// The state carries over from one call to the next, which the rehearsal in Noise relies on. A
// filter for unrelated samples has to be a new one.
void Filter::Apply(std::span<float> samples) {
  for (float& sample : samples) {
    const double out = b0_ * sample + z1_;
    z1_ = b1_ * sample - a1_ * out + z2_;
    z2_ = b0_ * sample - a2_ * out;
    sample = out;
  }
}

}  // namespace content_builder
