#include "drivers/openal/openal_channel.h"

#include <string_view>
#include <utility>

#include "drivers/openal/openal.h"

namespace drivers {
namespace {

using engine::Vec3;

constexpr float kFadeFrames = 0.010f * engine::kMixRate;
constexpr float kGlideFrames = 0.015f * engine::kMixRate;
constexpr float kSettledGain = 1e-4f;
constexpr float kHighestGain = 4;
/// Nearer than this a sound fills the head, so that walking through a speaker does not flip the sides.
constexpr float kSourceRadius = 0.5f;
/// Exactly opposite an ear, sound that goes round the head meets again at the far one. A little lower it does not.
constexpr float kSideDip = 0.35f;
/// Plain stereo keeps every sound in front and a little in the far ear, which is kinder on headphones.
constexpr float kStereoWidth = 0.7f;
/// Brings a sound placed in plain stereo up to its binaural loudness.
constexpr float kStereoTrim = 1.2f;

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

/// The library's own choice, linear, adds a metallic sheen to speech that was recorded at a low rate.
ALint SincResampler() {
  for (ALint index = 0; index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++index) {
    const std::string_view name = alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, index);
    if (name.find("Sinc") != std::string_view::npos) return index;
  }
  return alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
}

Vec3 BinauralOffset(Vec3 offset) { return offset - engine::kUp * (kSideDip * std::abs(offset.x)); }

Vec3 StereoOffset(Vec3 offset) {
  return {kStereoWidth * offset.x / std::max(glm::length(offset), 2 * kSourceRadius), 0, 1};
}

}  // namespace

OpenAlBuffer::OpenAlBuffer(std::shared_ptr<const engine::Pcm> pcm, bool spatial)
    : pcm_(std::move(pcm)), spatial_(spatial) {
  const auto upload = [this](const std::vector<std::int16_t>& samples) {
    alBufferData(name_, spatial_ ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), pcm_->rate);
  };
  alGenBuffers(1, &name_);
  if (pcm_->channels == (spatial ? 1 : 2)) {
    upload(pcm_->samples);
  } else {
    upload(OtherLayout(*pcm_));
  }
}

OpenAlBuffer::~OpenAlBuffer() { alDeleteBuffers(1, &name_); }

OpenAlChannel::OpenAlChannel(std::shared_ptr<OpenAlBuffer> buffer, const engine::ChannelStart& start,
                             unsigned reverb_slot)
    : buffer_(std::move(buffer)),
      reverb_slot_(reverb_slot),
      start_seconds_(start.seconds),
      mix_(start.mix),
      gain_(start.mix.gain),
      envelope_(start.seconds > 0 || start.loop ? 0.0f : 1.0f) {
  alGenSources(1, &source_);
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->Name()));
  alSourcei(source_, AL_LOOPING, start.loop);
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, !start.spatial);
  alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, SincResampler());
  alSourcef(source_, AL_MAX_GAIN, kHighestGain);

  const auto last_frame = static_cast<double>(start.pcm->Frames()) - 1;
  alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(std::min(start.seconds * start.pcm->rate, last_frame)));
}

OpenAlChannel::~OpenAlChannel() {
  alDeleteSources(1, &source_);
  alDeleteFilters(1, &filter_);
}

void OpenAlChannel::Steer(const engine::ChannelMix& mix) {
  stale_ = stale_ || mix != mix_;
  mix_ = mix;
}

void OpenAlChannel::Cut() {
  cut_ = true;
  if (!started_) envelope_ = 0;
}

void OpenAlChannel::PrepareBlock(int frames, bool binaural) {
  if (std::exchange(stale_, false) && !cut_) {
    alSourcef(source_, AL_PITCH, mix_.rate);
    if (buffer_->IsSpatial()) ApplyPlacement(binaural);
  }

  // The library slides to each new gain over one block, but takes the first one at once.
  if (started_) envelope_ = engine::Clamp01(envelope_ + (cut_ ? -frames : frames) / kFadeFrames);
  gain_ =
      std::abs(mix_.gain - gain_) < kSettledGain ? mix_.gain : engine::Lerp(gain_, mix_.gain, frames / kGlideFrames);
  const float trim = buffer_->IsSpatial() && !binaural ? kStereoTrim : 1;
  const float gain = gain_ * trim * glm::smoothstep(0.0f, 1.0f, envelope_);
  if (std::exchange(applied_gain_, gain) != gain) alSourcef(source_, AL_GAIN, gain);

  if (!std::exchange(started_, true)) alSourcePlay(source_);
}

void OpenAlChannel::ApplyPlacement(bool binaural) {
  const Vec3 offset = binaural ? BinauralOffset(mix_.offset) : StereoOffset(mix_.offset);
  alSource3f(source_, AL_POSITION, offset.x, offset.y, -offset.z);
  alSourcef(source_, AL_SOURCE_RADIUS, binaural ? kSourceRadius : 0);

  alFilterf(filter_, AL_BANDPASS_GAINHF, engine::Clamp01(mix_.treble));
  alFilterf(filter_, AL_BANDPASS_GAINLF, engine::Clamp01(mix_.bass));
  alFilterf(filter_, AL_BANDPASS_GAIN, 1);
  alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
  alFilterf(filter_, AL_BANDPASS_GAIN, engine::Clamp01(mix_.wet));
  alSource3i(source_, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverb_slot_), 0, static_cast<ALint>(filter_));
}

bool OpenAlChannel::HasEnded() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

bool OpenAlChannel::IsSpent() const { return cut_ ? envelope_ == 0 : abandoned_ && HasEnded(); }

double OpenAlChannel::Position() const {
  if (!started_) return start_seconds_;
  if (HasEnded()) return buffer_->Samples().Seconds();
  ALint frame = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &frame);
  return static_cast<double>(frame) / buffer_->Samples().rate;
}

}  // namespace drivers
