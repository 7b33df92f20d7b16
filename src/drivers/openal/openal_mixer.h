#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace drivers {

/// A mixer on OpenAL Soft's loopback device, which needs no sound card. Null when the library cannot give one.
/// Only one may exist at a time.
std::unique_ptr<engine::Mixer> MakeOpenAlMixer();

}  // namespace drivers
