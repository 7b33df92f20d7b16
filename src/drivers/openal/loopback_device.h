#pragma once

#include <memory>
#include <span>

#include "engine/audio/mixer.h"

namespace drivers {

/// An OpenAL device that renders into memory, with its context made current and one reverb.
class LoopbackDevice {
 public:
  /// Channels at once; each may use two of the library's sources.
  static constexpr int kSourceCount = 96;

  /// Null when the library has no loopback device.
  static std::unique_ptr<LoopbackDevice> Open();
  ~LoopbackDevice();

  void SetBinaural(bool binaural);
  void SetReverb(const engine::Reverb& reverb);
  unsigned ReverbSlot() const { return reverb_slot_; }
  void Render(std::span<float> samples);

 private:
  struct Handles;

  explicit LoopbackDevice(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
  unsigned reverb_effect_ = 0;
  unsigned reverb_slot_ = 0;
};

}  // namespace drivers
