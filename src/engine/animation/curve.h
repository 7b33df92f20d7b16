#pragma once

#include <vector>

namespace engine {

template <class T>
class Type;

/// A value that changes over time: a cubic through its keys, flat before the first key and after the last.
/// In content: `{keys: [{time, value, in_slope?, out_slope?}]}`.
struct Curve {
  struct Key {
    static void Describe(Type<Key>& type);

    float time = 0;
    float value = 0;
    float in_slope = 0;
    float out_slope = 0;
  };

  static void Describe(Type<Curve>& type);
  static Curve Linear(float start_time, float start_value, float end_time, float end_value);
  static Curve EaseInOut(float start_time, float start_value, float end_time, float end_value);

  /// 0 without keys.
  float Evaluate(float time) const;
  /// The time of the last key.
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

  /// In order of time.
  std::vector<Key> keys;
};

}  // namespace engine
