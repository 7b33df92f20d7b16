#pragma once

#include <cmath>

namespace engine {

inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
/// Minus infinity for 0.
inline float ToDecibels(float gain) { return 20 * std::log10(gain); }

}  // namespace engine
