#pragma once

namespace app {

struct Options;

/// Gives the running world its sound output, microphone and video decoder. A headless run that records nothing gets no
/// mixer at all. Throws LaunchError.
void AttachSoundDrivers(const Options& options);

}  // namespace app
