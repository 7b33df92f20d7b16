#include "drivers/openal/openal_channel.h"

#include <string_view>
#include <utility>

#include "drivers/openal/openal.h"

namespace drivers {
namespace {

using engine::Vec3;

constexpr float kFadeFrames = 0.010f * engine::kMixRate;
constexpr float kGlideFrames = 0.015f * engine::kMixRate;
constexpr float kSettled = 1e-4f;
constexpr float kHighestGain = 4;
/// Nearer than this a sound fills the head, so that walking through a speaker does not flip the sides.
constexpr float kSourceRadius = 0.5f;
/// Plain stereo keeps every sound in front and a little in the far ear, which is kinder on headphones.
constexpr float kStereoWidth = 0.7f;
/// Brings a sound placed in plain stereo up to its binaural loudness.
constexpr float kStereoTrim = 1.2f;
/// Where a doorway or a small loudspeaker starts to take the treble off speech.
constexpr double kMuffleHertz = 1500;

std::vector<std::int16_t> OtherLayout(const engine::Pcm& pcm) {
  std::vector<std::int16_t> samples(pcm.Frames() * (pcm.channels == 1 ? 2 : 1));
  for (std::size_t frame = 0; frame < pcm.Frames(); ++frame) {
    if (pcm.channels == 1) {
      samples[2 * frame] = samples[2 * frame + 1] = pcm.samples[frame];
    } else {
      samples[frame] = static_cast<std::int16_t>((pcm.samples[2 * frame] + pcm.samples[2 * frame + 1]) / 2);
    }
  }
  return samples;
}

/// A second-order low pass, run forward over each channel of interleaved samples.
void Muffle(std::vector<std::int16_t>& samples, int channels, int rate) {
  const double k = std::tan(engine::kPi * kMuffleHertz / rate);
  const double q = 1 / std::sqrt(2.0);
  const double norm = 1 / (1 + k / q + k * k);
  const double b0 = k * k * norm, b1 = 2 * b0, b2 = b0;
  const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - k / q + k * k) * norm;
  for (int channel = 0; channel < channels; ++channel) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t index = static_cast<std::size_t>(channel); index < samples.size();
         index += static_cast<std::size_t>(channels)) {
      const double x = samples[index];
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, x);
      y2 = std::exchange(y1, y);
      samples[index] = static_cast<std::int16_t>(std::lrint(std::clamp(y, -32768.0, 32767.0)));
    }
  }
}

/// The library's own choice, linear, adds a metallic sheen to speech that was recorded at a low rate.
ALint SincResampler() {
  for (ALint index = 0; index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++index) {
    const std::string_view name = alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, index);
    if (name.find("Sinc") != std::string_view::npos) return index;
  }
  return alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
}

Vec3 StereoOffset(Vec3 offset) {
  return {kStereoWidth * offset.x / std::max(glm::length(offset), 2 * kSourceRadius), 0, 1};
}

float Glide(float now, float target, int frames) {
  return std::abs(target - now) < kSettled ? target : engine::Lerp(now, target, std::min(1.0f, frames / kGlideFrames));
}

}  // namespace

OpenAlBuffer::OpenAlBuffer(std::shared_ptr<const engine::Pcm> pcm, bool spatial, bool muffled)
    : pcm_(std::move(pcm)), spatial_(spatial), muffled_(muffled) {
  const int channels = spatial_ ? 1 : 2;
  std::vector<std::int16_t> samples = pcm_->channels == channels ? pcm_->samples : OtherLayout(*pcm_);
  if (muffled_) Muffle(samples, channels, pcm_->rate);
  alGenBuffers(1, &name_);
  alBufferData(name_, spatial_ ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), pcm_->rate);
}

OpenAlBuffer::~OpenAlBuffer() { alDeleteBuffers(1, &name_); }

OpenAlChannel::Lane::Lane(std::shared_ptr<OpenAlBuffer> buffer_in, bool loop, unsigned reverb_slot_in)
    : buffer(std::move(buffer_in)), reverb_slot(reverb_slot_in) {
  alGenSources(1, &source);
  alGenFilters(1, &filter);
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Name()));
  alSourcei(source, AL_LOOPING, loop);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, !buffer->IsSpatial());
  alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, SincResampler());
  alSourcef(source, AL_MAX_GAIN, kHighestGain);
  alSourcef(source, AL_GAIN, 0);
}

OpenAlChannel::Lane::~Lane() {
  alDeleteSources(1, &source);
  alDeleteFilters(1, &filter);
}

void OpenAlChannel::Lane::SetGain(float gain) {
  if (std::exchange(applied_gain, gain) != gain) alSourcef(source, AL_GAIN, gain);
}

void OpenAlChannel::Lane::Place(const engine::ChannelMix& mix, Vec3 offset, bool binaural) {
  alSourcef(source, AL_PITCH, mix.rate);
  if (!buffer->IsSpatial()) return;
  alSource3f(source, AL_POSITION, offset.x, offset.y, -offset.z);
  alSourcef(source, AL_SOURCE_RADIUS, binaural ? kSourceRadius : 0);

  // Only the bass is shaped by the library's filter; the treble is the balance between the clear and muffled lanes.
  alFilterf(filter, AL_BANDPASS_GAINHF, 1);
  alFilterf(filter, AL_BANDPASS_GAINLF, engine::Clamp01(mix.bass));
  alFilterf(filter, AL_BANDPASS_GAIN, 1);
  alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
  alFilterf(filter, AL_BANDPASS_GAIN, engine::Clamp01(mix.wet));
  alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverb_slot), 0, static_cast<ALint>(filter));
}

OpenAlChannel::OpenAlChannel(std::shared_ptr<OpenAlBuffer> buffer, const engine::ChannelStart& start,
                             unsigned reverb_slot)
    : clear_(std::move(buffer), start.loop, reverb_slot),
      reverb_slot_(reverb_slot),
      loop_(start.loop),
      start_seconds_(start.seconds),
      mix_(start.mix),
      gain_(start.mix.gain),
      treble_(engine::Clamp01(start.mix.treble)),
      envelope_(start.seconds > 0 || start.loop ? 0.0f : 1.0f) {
  const auto last_frame = static_cast<double>(clear_.buffer->Samples().Frames()) - 1;
  alSourcedSOFT(clear_.source, AL_SAMPLE_OFFSET,
                std::clamp(start.seconds * clear_.buffer->Samples().rate, 0.0, std::max(last_frame, 0.0)));
}

void OpenAlChannel::Steer(const engine::ChannelMix& mix) {
  // Gain and treble are worked out block by block; anything else means telling the library again.
  const auto placement = [](engine::ChannelMix each) {
    each.gain = each.treble = 0;
    return each;
  };
  stale_ = stale_ || placement(mix) != placement(mix_);
  mix_ = mix;
}

void OpenAlChannel::Cut() {
  cut_ = true;
  if (!started_) envelope_ = 0;
}

float OpenAlChannel::TrebleShare() const { return engine::Clamp01(mix_.treble); }

bool OpenAlChannel::NeedsMuffled() const { return !muffled_ && !spare_ && !cut_ && TrebleShare() < 1; }

// A sound that has played to its end would start again from the beginning on a new lane.
bool OpenAlChannel::WantsMuffled() const {
  return !muffled_ && spare_ && !cut_ && TrebleShare() < 1 && !(started_ && HasEnded());
}

void OpenAlChannel::AddMuffled() {
  muffled_.emplace(std::move(spare_), loop_, reverb_slot_);
  ALdouble offset = 0;
  alGetSourcedSOFT(clear_.source, AL_SAMPLE_OFFSET, &offset);
  alSourcedSOFT(muffled_->source, AL_SAMPLE_OFFSET, offset);
  stale_ = true;
  if (started_) alSourcePlay(muffled_->source);
}

void OpenAlChannel::PrepareBlock(int frames, bool binaural) {
  if (muffled_ && treble_ == 1 && TrebleShare() == 1 && muffled_->applied_gain == 0) {
    spare_ = std::move(muffled_->buffer);
    muffled_.reset();
  }
  if (WantsMuffled()) AddMuffled();
  if (std::exchange(stale_, false) && !cut_) ApplyPlacement(binaural);

  // The library slides to each new gain over one block, but takes the first one at once.
  if (started_) envelope_ = engine::Clamp01(envelope_ + (cut_ ? -frames : frames) / kFadeFrames);
  gain_ = Glide(gain_, mix_.gain, frames);
  const float trim = clear_.buffer->IsSpatial() && !binaural ? kStereoTrim : 1;
  const float gain = gain_ * trim * glm::smoothstep(0.0f, 1.0f, envelope_);
  clear_.SetGain(gain * treble_);
  if (muffled_) muffled_->SetGain(gain * (1 - treble_));
  // A lane that has just been added starts silent, and the balance moves from the next block on.
  treble_ = muffled_ ? Glide(treble_, TrebleShare(), frames) : 1;

  if (std::exchange(started_, true)) return;
  if (muffled_) {
    const ALuint sources[] = {clear_.source, muffled_->source};
    alSourcePlayv(2, sources);
  } else {
    alSourcePlay(clear_.source);
  }
}

void OpenAlChannel::ApplyPlacement(bool binaural) {
  const Vec3 offset = binaural ? mix_.offset : StereoOffset(mix_.offset);
  clear_.Place(mix_, offset, binaural);
  if (muffled_) muffled_->Place(mix_, offset, binaural);
}

bool OpenAlChannel::HasEnded() const {
  ALint state = AL_STOPPED;
  alGetSourcei(clear_.source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

bool OpenAlChannel::IsSpent() const { return cut_ ? envelope_ == 0 : abandoned_ && HasEnded(); }

double OpenAlChannel::Position() const {
  if (!started_) return start_seconds_;
  if (HasEnded()) return clear_.buffer->Samples().Seconds();
  ALdouble frame = 0;
  alGetSourcedSOFT(clear_.source, AL_SAMPLE_OFFSET, &frame);
  return frame / clear_.buffer->Samples().rate;
}

}  // namespace drivers
