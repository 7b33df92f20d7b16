#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/capture_device.h"

namespace engine {

/// Records from the default capture device. Until one is attached there are no devices.
class Microphone {
 public:
  static Microphone& Get();
  void Attach(std::unique_ptr<CaptureDevice> device);

  std::vector<std::string> Devices();
  /// Ends any recording and begins one of at most `seconds`. The clip is silence of that length until End fills it.
  /// Null when the device cannot be opened.
  std::shared_ptr<AudioClip> Start(int seconds, int rate);
  /// From Start to End, even when the clip is full.
  bool IsRecording() const { return clip_ != nullptr; }
  /// How many samples have come so far.
  int Position();
  /// Waits for the first samples; false when none have come in time.
  bool WaitForSound(double seconds);
  void End();

 private:
  std::unique_ptr<CaptureDevice> device_;
  std::shared_ptr<AudioClip> clip_;
  std::vector<std::int16_t> captured_;
};

}  // namespace engine
