/*
 * Turns clock time into mixed samples for a sink.
 */
#include "drivers/headless/clocked_sound_output.h"

namespace drivers {

void ClockedSoundOutput::Advance(double seconds) {
  frames_owed_ += seconds * engine::kMixRate;
  // With 100.6 frames owed, 101 are rendered and -0.4 carries over.
  const long frames = std::max(0L, std::lround(frames_owed_));
  frames_owed_ -= static_cast<double>(frames);
  samples_.resize(frames * engine::kMixChannels);
  mixer_.Render(samples_);
  sink_(samples_);
}

}  // namespace drivers
