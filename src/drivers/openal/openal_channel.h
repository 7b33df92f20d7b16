#pragma once

#include <memory>
#include <optional>

#include "engine/audio/mixer.h"

namespace drivers {

/// A sound handed over to the library: mono when it is to be placed, stereo when it goes straight to the ears. A
/// muffled copy has its treble taken off, as a voice through a doorway or from a small loudspeaker; the muffled copy of
/// a loop is filtered as the circle it is, so that its end runs on into its start. What is not looped fades out in its
/// last milliseconds, fewer for a shorter clip, so that it ends without a click.
class OpenAlBuffer {
 public:
  OpenAlBuffer(std::shared_ptr<const engine::Pcm> pcm, bool spatial, bool muffled = false, bool looped = false);
  OpenAlBuffer(const OpenAlBuffer&) = delete;
  ~OpenAlBuffer();

  bool Suits(const std::shared_ptr<const engine::Pcm>& pcm, bool spatial, bool muffled, bool looped) const {
    return pcm == pcm_ && spatial == spatial_ && muffled == muffled_ && looped == looped_;
  }
  const std::shared_ptr<const engine::Pcm>& Pcm() const { return pcm_; }
  const engine::Pcm& Samples() const { return *pcm_; }
  bool IsSpatial() const { return spatial_; }
  bool IsMuffled() const { return muffled_; }
  unsigned Name() const { return name_; }

 private:
  std::shared_ptr<const engine::Pcm> pcm_;
  bool spatial_;
  bool muffled_;
  bool looped_;
  unsigned name_ = 0;
};

/// One playing sound, with the short fades that keep its edges from clicking: it fades in when it starts mid-way, and
/// out when it is cut; the end of its clip is faded in the buffer. A spatial sound whose treble is turned down plays on
/// two sources in lockstep, the clear one and a muffled copy, and the treble is the balance between them: changing a
/// filter on a playing source would click. Both are set to one frame of the clip, whenever the muffled copy joins.
class OpenAlChannel {
 public:
  OpenAlChannel(std::shared_ptr<OpenAlBuffer> buffer, const engine::ChannelStart& start, unsigned reverb_slot);
  OpenAlChannel(const OpenAlChannel&) = delete;

  void Steer(const engine::ChannelMix& mix);
  void Cut();
  void LetFinish() { abandoned_ = true; }
  /// Has the source's placement worked out again, after a change between binaural and plain stereo.
  void Touch() { stale_ = true; }

  /// True when the treble is turned down and the channel has no muffled copy yet, which OfferMuffled gives it.
  bool NeedsMuffled() const;
  void OfferMuffled(std::shared_ptr<OpenAlBuffer> buffer) { spare_ = std::move(buffer); }
  /// Brings the sources up to date for a block of `frames` that is about to be rendered.
  void PrepareBlock(int frames, bool binaural);

  /// While this holds, blocks must be short for the fade to be smooth.
  bool IsFading() const;
  bool IsSpent() const;
  bool IsLooping() const { return loop_; }
  double Position() const;
  const std::shared_ptr<OpenAlBuffer>& Buffer() const { return clear_.buffer; }
  const std::shared_ptr<OpenAlBuffer>* MuffledBuffer() const {
    return muffled_ ? &muffled_->buffer : spare_ ? &spare_ : nullptr;
  }

 private:
  /// One source of the library with its filter.
  struct Lane {
    Lane(std::shared_ptr<OpenAlBuffer> buffer, bool loop, unsigned reverb_slot);
    Lane(const Lane&) = delete;
    ~Lane();

    void SetGain(float gain);
    void Place(const engine::ChannelMix& mix, engine::Vec3 offset, bool binaural);
    void Seek(double frame);
    bool IsStopped() const;

    std::shared_ptr<OpenAlBuffer> buffer;
    unsigned reverb_slot;
    unsigned source = 0;
    unsigned filter = 0;
    float applied_gain = 0;
  };

  bool HasEnded() const;
  /// Where the clear source is in its clip, also before it plays.
  double Frame() const;
  bool WantsMuffled() const;
  void AddMuffled();
  void ApplyPlacement(bool binaural);
  float TrebleShare() const;

  Lane clear_;
  std::optional<Lane> muffled_;
  /// The muffled copy while no lane plays it.
  std::shared_ptr<OpenAlBuffer> spare_;
  unsigned reverb_slot_;
  bool loop_;
  double start_frame_;
  engine::ChannelMix mix_;
  float gain_;
  float treble_;
  float envelope_;
  bool started_ = false;
  bool stale_ = true;
  bool cut_ = false;
  bool abandoned_ = false;
};

}  // namespace drivers
