/*
 * Measures elapsed time on the steady clock, which does not jump when the system time is set, from
 * a start taken at construction.
 */
#pragma once

#include <chrono>

namespace engine {

/// Wall-clock time since its construction.
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  double Milliseconds() const { return Seconds() * 1000; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
