#pragma once

#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content_builder {

using Samples = std::vector<float>;

/// Sound in memory: channels of equal length, with full scale at 1.
struct Wave {
  /// Reads a 16-bit PCM WAV file, or throws.
  static Wave Decode(std::string_view file);
  std::string Encode() const;
  /// The length of a file that Encode wrote, without reading its samples.
  static double SecondsOfFile(const std::filesystem::path& path);

  size_t Frames() const { return channels.front().size(); }
  size_t FramesIn(double seconds) const { return std::lround(seconds * rate); }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
  float Peak() const;
  float Rms() const;

  void Scale(float gain);
  /// Ramps from and to silence, so that neither end clicks.
  void FadeEnds(double in_seconds, double out_seconds);

  int rate = 0;
  std::vector<Samples> channels;
};

inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

/// A smooth rise from 0 to 1 as `position` goes from 0 to `length`.
double Ramp(double position, double length);

enum class Pass { kLow, kHigh };

/// A second-order Butterworth filter, which keeps its state from one call to the next.
class Filter {
 public:
  Filter(Pass pass, double hz, int rate);
  void Apply(std::span<float> samples);

 private:
  double b0_, b1_, a1_, a2_;
  double z1_ = 0, z2_ = 0;
};

}  // namespace content_builder
