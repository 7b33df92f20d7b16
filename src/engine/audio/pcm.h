#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound: interleaved 16-bit samples, mono or stereo.
struct Pcm {
  int rate = 48000;
  int channels = 1;
  std::vector<std::int16_t> samples;

  std::size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

/// Sound whose length is known at once, while its samples are fetched only if it comes to be heard.
struct LazyPcm {
  double seconds = 0;
  /// Gives null, having logged why, when the samples cannot be had.
  std::function<std::shared_ptr<const Pcm>()> read;
};

inline constexpr std::size_t kWavHeaderSize = 44;

/// Nothing unless the bytes are a whole RIFF WAVE file of 16-bit mono or stereo PCM.
std::optional<Pcm> DecodeWav(std::string_view bytes);
std::string EncodeWav(const Pcm& pcm);
std::string WavHeader(int rate, int channels, std::size_t sample_count);

}  // namespace engine
