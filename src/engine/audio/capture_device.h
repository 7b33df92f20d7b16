#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// What the microphone needs from a driver.
class CaptureDevice {
 public:
  virtual ~CaptureDevice() = default;

  virtual std::vector<std::string> Names() = 0;
  /// Starts capturing mono sound from the default device.
  virtual bool Open(int rate) = 0;
  virtual void Close() = 0;
  /// What has arrived since the last call.
  virtual std::vector<std::int16_t> Take() = 0;
};

}  // namespace engine
