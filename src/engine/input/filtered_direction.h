#pragma once

#include "engine/core/math.h"

namespace engine {

/// Turns sticks and d-pads into presses of four directions, for stepping through a list.
class FilteredDirection {
 public:
  class Side {
   public:
    bool IsHeld() const { return held_; }
    bool WasPressed() const { return held_ && !was_held_; }
    /// True now and then while it stays held, after a first pause.
    bool WasRepeated() const { return repeated_; }

   private:
    friend class FilteredDirection;
    void BeginFrame();
    void Hold(float seconds);

    bool held_ = false;
    bool was_held_ = false;
    bool repeated_ = false;
    float until_repeat_ = 0;
  };

  explicit FilteredDirection(float threshold = 0.5f) : threshold(threshold) {}

  /// Several sources may be fed in one frame; a side is held when any of them is past the threshold.
  void Feed(Vec2 direction, float frame_seconds);

  float threshold;
  Side left, right, down, up;

 private:
  long long frame_ = -1;
};

}  // namespace engine
