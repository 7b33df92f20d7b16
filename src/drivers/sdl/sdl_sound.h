#pragma once

#include <memory>

#include "drivers/headless/clocked_sound_output.h"
#include "engine/audio/capture_device.h"
#include "engine/audio/mixer.h"

namespace drivers {

/// Plays the mixer on the default sound device; null, after one warning, when there is none. `tap` may be empty; it
/// gets a copy of the stream on the device's thread.
std::unique_ptr<engine::SoundOutput> OpenSdlSoundOutput(engine::Mixer& mixer, SoundSink tap);

/// The system's microphones. Nothing is touched until they are first asked for.
std::unique_ptr<engine::CaptureDevice> MakeSdlCaptureDevice();

}  // namespace drivers
