#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A stream of chance from a seed, drawn by rules of our own: the standard distributions differ between libraries, and
/// a seed must give the same run everywhere.
class Chance {
 public:
  explicit Chance(std::uint32_t seed) : generator_(seed) {}
  /// Starts the stream afresh: every later draw follows from `seed`.
  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Int(int min, int max);
  /// Both ends included.
  float Float(float min = 0, float max = 1);

 private:
  std::mt19937 generator_;
};

}  // namespace engine
