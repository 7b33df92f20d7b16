#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace drivers {

/// A sound handed over to the library: mono when it is to be placed, stereo when it goes straight to the ears.
class OpenAlBuffer {
 public:
  OpenAlBuffer(std::shared_ptr<const engine::Pcm> pcm, bool spatial);
  OpenAlBuffer(const OpenAlBuffer&) = delete;
  ~OpenAlBuffer();

  bool Suits(const engine::ChannelStart& start) const { return start.pcm == pcm_ && start.spatial == spatial_; }
  const engine::Pcm& Samples() const { return *pcm_; }
  bool IsSpatial() const { return spatial_; }
  unsigned Name() const { return name_; }

 private:
  std::shared_ptr<const engine::Pcm> pcm_;
  bool spatial_;
  unsigned name_ = 0;
};

/// One playing source, with the short fades that keep its edges from clicking.
class OpenAlChannel {
 public:
  OpenAlChannel(std::shared_ptr<OpenAlBuffer> buffer, const engine::ChannelStart& start, unsigned reverb_slot);
  OpenAlChannel(const OpenAlChannel&) = delete;
  ~OpenAlChannel();

  void Steer(const engine::ChannelMix& mix);
  void Cut();
  void LetFinish() { abandoned_ = true; }
  /// Has the source's placement worked out again, after a change between binaural and plain stereo.
  void Touch() { stale_ = true; }

  /// Brings the source up to date for a block of `frames` that is about to be rendered.
  void PrepareBlock(int frames, bool binaural);

  /// While this holds, blocks must be short for the fade to be smooth.
  bool IsFading() const { return cut_ || envelope_ < 1; }
  bool IsSpent() const;
  double Position() const;
  const std::shared_ptr<OpenAlBuffer>& Buffer() const { return buffer_; }

 private:
  bool HasEnded() const;
  void ApplyPlacement(bool binaural);

  std::shared_ptr<OpenAlBuffer> buffer_;
  unsigned reverb_slot_;
  unsigned source_ = 0;
  unsigned filter_ = 0;
  double start_seconds_;
  engine::ChannelMix mix_;
  float gain_;
  float envelope_;
  float applied_gain_ = -1;
  bool started_ = false;
  bool stale_ = true;
  bool cut_ = false;
  bool abandoned_ = false;
};

}  // namespace drivers
