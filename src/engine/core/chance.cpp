/*
 * Maps raw generator draws onto ranges, one draw a call, or none for an empty integer range.
 */
#include "engine/core/chance.h"

namespace engine {

int Chance::Int(int min, int max) {
  if (max <= min) return min;
  // In 64 bits the width cannot overflow.
  return static_cast<int>(min + static_cast<std::int64_t>(generator_() % (std::int64_t{max} - min)));
}

float Chance::Float(float min, float max) {
  return static_cast<float>(min + (double{max} - min) * generator_() / std::mt19937::max());
}

}  // namespace engine
