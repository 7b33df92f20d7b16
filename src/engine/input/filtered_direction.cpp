/*
 * Turns analog directions into held, pressed and repeated states for four sides. The first Feed of
 * a frame starts all sides afresh, and every Feed may then hold some of them.
 */
#include "engine/input/filtered_direction.h"

#include "engine/scene/run_wide.h"

namespace engine {
namespace {

constexpr float kFirstRepeat = 0.5f;
constexpr float kRepeatInterval = 0.1f;

}  // namespace

void FilteredDirection::Side::BeginFrame() {
  was_held_ = held_;
  held_ = false;
  repeated_ = false;
}

void FilteredDirection::Side::Hold(float seconds) {
  // A second source in the same frame must not count the time twice.
  if (held_) return;
  held_ = true;
  if (!was_held_) {
    until_repeat_ = kFirstRepeat;
    return;
  }
  until_repeat_ -= seconds;
  if (until_repeat_ <= 0) {
    repeated_ = true;
    // Adding keeps the rhythm: 0.03 seconds late makes the next wait 0.07.
    until_repeat_ += kRepeatInterval;
  }
}

void FilteredDirection::Feed(Vec2 direction, float frame_seconds) {
  const long long frame = Time().frame;
  // Without this test, a second source would wipe out what the first one held.
  if (frame != frame_) {
    frame_ = frame;
    for (Side* side : {&left, &right, &down, &up}) side->BeginFrame();
  }
  if (direction.x <= -threshold) left.Hold(frame_seconds);
  if (direction.x >= threshold) right.Hold(frame_seconds);
  if (direction.y <= -threshold) down.Hold(frame_seconds);
  if (direction.y >= threshold) up.Hold(frame_seconds);
}

}  // namespace engine
