/*
 * Mixes sound in software. Render has the loopback device fill float blocks and turns them into
 * 16-bit samples, while Start puts a clip into a free slot and returns the slot's index, by which
 * the other calls find it. One mutex guards the slots, the device and the modes, so calls may come
 * from another thread than the one that renders. SetBinaural only records a wish: RenderBlock
 * fades to silence, switches there and fades back in.
 */
#include "drivers/openal/openal_mixer.h"

#include <array>
#include <mutex>
#include <utility>

#include "drivers/openal/loopback_device.h"
#include "drivers/openal/openal_channel.h"

namespace drivers {
namespace {

using engine::kMixChannels;

/// Long blocks are cheaper; short ones let a fade follow its curve.
constexpr std::size_t kLongBlockFrames = 512;
constexpr std::size_t kShortBlockFrames = 64;
// The step that takes the level from 0 to 1 in 0.02 seconds. At 48000 frames a second it would be
// 1/960.
constexpr float kModeFadePerFrame = 1 / (0.02f * engine::kMixRate);
constexpr float kFullScale = 32767;

/// The library's head was measured from afar, where a deep voice is almost as loud in both ears. This turns the delay
/// between the ears into the difference in level that a speaker in the same room has. What is in the middle is
/// untouched.
class NearFieldShuffler {
 public:
  void Process(std::span<float> samples) {
    for (std::size_t index = 0; index < samples.size(); index += kMixChannels) {
      // A one-pole low-pass filter over left minus right, so only the part of the difference below
      // about 120 Hz builds up.
      low_difference_ += kSmoothing * (samples[index] - samples[index + 1] - low_difference_);
      // What one side gains the other loses, so the sum stays the same. A steady 0.5 and 0.3
      // become 0.7 and 0.1: the sum is still 0.8, the difference grows from 0.2 to 0.6.
      samples[index] += kAmount * low_difference_;
      samples[index + 1] -= kAmount * low_difference_;
    }
    // In silence the filter would decay into subnormal floats, which many processors handle
    // slowly. The limit lies far below one 16-bit step.
    if (std::abs(low_difference_) < kInaudible) low_difference_ = 0;
  }

 private:
  static constexpr float kCornerHertz = 120;
  static constexpr float kSmoothing = 2 * engine::kPi * kCornerHertz / engine::kMixRate;
  static constexpr float kAmount = 1;
  static constexpr float kInaudible = 1e-9f;

  float low_difference_ = 0;
};

class OpenAlMixer final : public engine::Mixer {
 public:
  explicit OpenAlMixer(std::unique_ptr<LoopbackDevice> device) : device_(std::move(device)) {}

  std::optional<Channel> Start(const engine::ChannelStart& start) override {
    // Both buffers are fetched before the lock is taken, because Shared locks the same mutex,
    // which is not recursive.
    std::shared_ptr<OpenAlBuffer> clear = Shared(start.pcm, start.spatial, false, start.loop);
    std::shared_ptr<OpenAlBuffer> muffled =
        start.mix.treble < 1 ? Shared(start.pcm, start.spatial, true, start.loop) : nullptr;
    const std::scoped_lock lock(mutex_);
    // The first empty slot wins. When all are taken the sound is not started and the caller gets
    // nothing.
    const auto free = std::ranges::find_if(channels_, [](const auto& channel) { return !channel; });
    if (free == channels_.end()) return std::nullopt;
    free->emplace(std::move(clear), start, device_->ReverbSlot());
    if (muffled) (*free)->OfferMuffled(std::move(muffled));
    return static_cast<Channel>(free - channels_.begin());
  }

  void Steer(Channel channel, const engine::ChannelMix& mix) override {
    // What Shared needs is copied out under the lock, which is then released: Shared takes it
    // again itself and may have to build a whole buffer.
    std::shared_ptr<const engine::Pcm> pcm;
    bool spatial = false, loop = false;
    {
      const std::scoped_lock lock(mutex_);
      At(channel).Steer(mix);
      if (!At(channel).NeedsMuffled()) return;
      pcm = At(channel).Buffer()->Pcm();
      spatial = At(channel).Buffer()->IsSpatial();
      loop = At(channel).IsLooping();
    }
    std::shared_ptr<OpenAlBuffer> muffled = Shared(pcm, spatial, true, loop);
    const std::scoped_lock lock(mutex_);
    At(channel).OfferMuffled(std::move(muffled));
  }

  void Cut(Channel channel) override {
    const std::scoped_lock lock(mutex_);
    At(channel).Cut();
  }

  void LetFinish(Channel channel) override {
    const std::scoped_lock lock(mutex_);
    At(channel).LetFinish();
  }

  double Position(Channel channel) override {
    const std::scoped_lock lock(mutex_);
    return At(channel).Position();
  }

  void SetReverb(const engine::Reverb& reverb) override {
    const std::scoped_lock lock(mutex_);
    // The device is told only when the settings differ from the last ones.
    if (std::exchange(reverb_, reverb) != reverb) device_->SetReverb(reverb);
  }

  void SetBinaural(bool binaural) override {
    const std::scoped_lock lock(mutex_);
    wants_binaural_ = binaural;
  }

  void Render(std::span<std::int16_t> samples) override {
    const std::scoped_lock lock(mutex_);
    while (!samples.empty()) {
      // The block length is chosen anew for each block, so a fade that ends midway lets the rest
      // go in long blocks. Without a fade, 1500 frames are split into 512, 512 and 476. The span
      // must hold whole frames.
      const std::size_t count = std::min(samples.size(), BlockFrames() * kMixChannels);
      RenderBlock(samples.first(count));
      samples = samples.subspan(count);
    }
  }

 private:
  // The slot must be filled, since the optional is dereferenced without a check. The caller holds
  // the mutex.
  OpenAlChannel& At(Channel channel) { return *channels_[static_cast<std::size_t>(channel)]; }

  /// A buffer that a channel already has, or else a new one, which is made outside the lock: rendering must not wait
  /// for a long clip to be copied or muffled.
  std::shared_ptr<OpenAlBuffer> Shared(const std::shared_ptr<const engine::Pcm>& pcm, bool spatial, bool muffled,
                                       bool loop) {
    {
      const std::scoped_lock lock(mutex_);
      for (const auto& channel : channels_) {
        if (!channel) continue;
        if (channel->Buffer()->Suits(pcm, spatial, muffled, loop)) return channel->Buffer();
        const std::shared_ptr<OpenAlBuffer>* other = channel->MuffledBuffer();
        if (other && (*other)->Suits(pcm, spatial, muffled, loop)) return *other;
      }
    }
    return std::make_shared<OpenAlBuffer>(pcm, spatial, muffled, loop);
  }

  std::size_t BlockFrames() const {
    const bool fading = std::ranges::any_of(channels_, [](const auto& each) { return each && each->IsFading(); });
    return fading ? kShortBlockFrames : kLongBlockFrames;
  }

  void RenderBlock(std::span<std::int16_t> samples) {
    // The switch waits for a level of exactly 0, which the clamp below guarantees at the end of a
    // fade-out.
    if (binaural_ != wants_binaural_ && level_ == 0) SwitchMode();
    for (auto& channel : channels_) {
      // This is where slots become free again for Start.
      if (channel && channel->IsSpent()) channel.reset();
      if (channel) channel->PrepareBlock(static_cast<int>(samples.size() / kMixChannels), binaural_);
    }
    const std::span block = std::span(block_).first(samples.size());
    device_->Render(block);
    if (binaural_) shuffler_.Process(block);

    // A change of mode restarts the library's filters, so it is made in a moment of silence.
    const float step = binaural_ == wants_binaural_ ? kModeFadePerFrame : -kModeFadePerFrame;
    for (std::size_t index = 0; index < samples.size(); ++index) {
      // The level moves once per frame, so both ears share it. If the wish is withdrawn during a
      // fade-out, the step turns positive and the level climbs back without a switch.
      if (index % kMixChannels == 0) level_ = engine::Clamp01(level_ + step);
      // Clamping comes before scaling, so a sum of loud channels stops at 32767 or -32767 and does
      // not overflow the 16 bits.
      samples[index] =
          static_cast<std::int16_t>(std::lrint(std::clamp(block_[index] * level_, -1.0f, 1.0f) * kFullScale));
    }
  }

  void SwitchMode() {
    binaural_ = wants_binaural_;
    device_->SetBinaural(binaural_);
    for (auto& channel : channels_) {
      if (channel) channel->Touch();
    }
  }

  std::mutex mutex_;
  std::unique_ptr<LoopbackDevice> device_;
  // One slot for each source of the device. Declared after device_, so the channels are destroyed
  // while the device still exists.
  std::array<std::optional<OpenAlChannel>, LoopbackDevice::kSourceCount> channels_;
  std::array<float, kLongBlockFrames * kMixChannels> block_{};
  NearFieldShuffler shuffler_;
  engine::Reverb reverb_;
  // The mode in use. It differs from the wanted one only until the fade-out has reached silence.
  bool binaural_ = true;
  bool wants_binaural_ = true;
  float level_ = 1;
};

}  // namespace

std::unique_ptr<engine::Mixer> MakeOpenAlMixer() {
  auto device = LoopbackDevice::Open();
  return device ? std::make_unique<OpenAlMixer>(std::move(device)) : nullptr;
}

}  // namespace drivers
