/*
 * Evaluates a cubic Hermite curve between neighbouring keys and builds two common curves of two
 * keys. Evaluate relies on the keys being in order of time.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/scene/type.h"

namespace engine {

void Curve::Key::Describe(Type<Key>& type) {
  type.Field("time", &Key::time)
      .Field("value", &Key::value)
      .Field("in_slope", &Key::in_slope)
      .Field("out_slope", &Key::out_slope);
}

void Curve::Describe(Type<Curve>& type) { type.Field("keys", &Curve::keys); }

Curve Curve::Linear(float start_time, float start_value, float end_time, float end_value) {
  // With both slopes equal to that of the line, the cubic is straight: 0 to 10 over 2 seconds
  // gives 5.
  const float slope = Fraction(end_value - start_value, end_time - start_time);
  return {{{start_time, start_value, slope, slope}, {end_time, end_value, slope, slope}}};
}

Curve Curve::EaseInOut(float start_time, float start_value, float end_time, float end_value) {
  return {{{start_time, start_value}, {end_time, end_value}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so `span` is above 0. It scales the slopes, which are per
  // unit of time while `t` runs from 0 to 1.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = next[-1];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.out_slope) +
         t * t * ((1 + 2 * rest) * next->value - rest * span * next->in_slope);
}

}  // namespace engine
