/*
 * Derives a behaviour's clip-local time and blend weight from the graph's shared clock.
 */
#include "engine/sequencer/clip_behaviour.h"

#include <algorithm>

namespace engine {

double ClipBehaviour::LocalTime() const { return std::clamp(*time_ - start_, 0.0, ClipDuration()); }

float ClipBehaviour::Weight() const {
  if (!inside_) return 0;
  // With an ease of 2, 0.5 seconds gives 0.25; an ease of 0 gives 1 without dividing.
  const auto rise = [](double seconds, double ease) { return seconds < ease ? seconds / ease : 1.0; };
  return static_cast<float>(rise(LocalTime(), ease_in_) * rise(ClipDuration() - LocalTime(), ease_out_));
}

}  // namespace engine
