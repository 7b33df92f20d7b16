#include "drivers/openal/openal_channel.h"

#include <string_view>
#include <utility>

#include "drivers/openal/openal.h"

namespace drivers {
namespace {

using engine::Vec3;

constexpr float kFadeFrames = 0.010f * engine::kMixRate;
/// A clip's end is faded to silence over its last frames, at most this long and a sixth of the clip, so that a tick of
/// a few milliseconds keeps its level.
constexpr double kEndFadeSeconds = 0.005;
constexpr std::size_t kEndFadeShare = 6;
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

/// A second-order low pass, run forward over each channel of interleaved samples. Round a loop the filter first runs
/// until it has settled, so that it enters the clip as it leaves it at the join.
void Muffle(std::vector<std::int16_t>& samples, int channels, int rate, bool circular) {
  const double k = std::tan(engine::kPi * kMuffleHertz / rate);
  const double q = 1 / std::sqrt(2.0);
  const double norm = 1 / (1 + k / q + k * k);
  const double b0 = k * k * norm, b1 = 2 * b0, b2 = b0;
  const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - k / q + k * k) * norm;
  // The filter forgets its start within a few dozen samples; a twentieth of a second is ample.
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  const std::size_t settling = circular && frames > 0 ? static_cast<std::size_t>(rate / 20) / frames + 1 : 0;
  for (int channel = 0; channel < channels; ++channel) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const auto filter = [&](double x) {
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, x);
      y2 = std::exchange(y1, y);
      return y;
    };
    const auto first = static_cast<std::size_t>(channel), step = static_cast<std::size_t>(channels);
    for (std::size_t round = 0; round < settling; ++round) {
      for (std::size_t index = first; index < samples.size(); index += step) filter(samples[index]);
    }
    for (std::size_t index = first; index < samples.size(); index += step) {
      samples[index] = static_cast<std::int16_t>(std::lrint(std::clamp(filter(samples[index]), -32768.0, 32767.0)));
    }
  }
}

/// Fades interleaved samples out over their last frames, sample by sample, so that a clip that stops at a crest does
/// not click. The gain of every block would be too coarse for a clip that is only a few blocks long.
void FadeEnd(std::vector<std::int16_t>& samples, int channels, int rate) {
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  const std::size_t fade = std::min(static_cast<std::size_t>(kEndFadeSeconds * rate), frames / kEndFadeShare);
  for (std::size_t left = 1; left <= fade; ++left) {
    const float gain = glm::smoothstep(0.0f, 1.0f, static_cast<float>(left) / static_cast<float>(fade + 1));
    const std::size_t first = (frames - left) * static_cast<std::size_t>(channels);
    for (std::size_t index = first; index < first + static_cast<std::size_t>(channels); ++index) {
      samples[index] = static_cast<std::int16_t>(std::lrint(samples[index] * gain));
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

OpenAlBuffer::OpenAlBuffer(std::shared_ptr<const engine::Pcm> pcm, bool spatial, bool muffled, bool looped)
    : pcm_(std::move(pcm)), spatial_(spatial), muffled_(muffled), looped_(looped) {
  const int channels = spatial_ ? 1 : 2;
  std::vector<std::int16_t> samples = pcm_->channels == channels ? pcm_->samples : OtherLayout(*pcm_);
  if (muffled_) Muffle(samples, channels, pcm_->rate, looped_);
  if (!looped_) FadeEnd(samples, channels, pcm_->rate);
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

void OpenAlChannel::Lane::Seek(double frame) { alSourcedSOFT(source, AL_SAMPLE_OFFSET, frame); }

bool OpenAlChannel::Lane::IsStopped() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

OpenAlChannel::OpenAlChannel(std::shared_ptr<OpenAlBuffer> buffer, const engine::ChannelStart& start,
                             unsigned reverb_slot)
    : clear_(std::move(buffer), start.loop, reverb_slot),
      reverb_slot_(reverb_slot),
      loop_(start.loop),
      start_frame_(std::clamp(start.seconds * clear_.buffer->Samples().rate, 0.0,
                              std::max(static_cast<double>(clear_.buffer->Samples().Frames()) - 1, 0.0))),
      mix_(start.mix),
      gain_(start.mix.gain),
      treble_(engine::Clamp01(start.mix.treble)),
      envelope_(start.seconds > 0 || start.loop ? 0.0f : 1.0f) {
  clear_.Seek(start_frame_);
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

// Before the clear source plays, the library tells no offset for it: the frame it was set to is the channel's own.
void OpenAlChannel::AddMuffled() {
  muffled_.emplace(std::move(spare_), loop_, reverb_slot_);
  muffled_->Seek(Frame());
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

bool OpenAlChannel::HasEnded() const { return clear_.IsStopped(); }

double OpenAlChannel::Frame() const {
  if (!started_) return start_frame_;
  if (HasEnded()) return static_cast<double>(clear_.buffer->Samples().Frames());
  ALdouble frame = 0;
  alGetSourcedSOFT(clear_.source, AL_SAMPLE_OFFSET, &frame);
  return frame;
}

bool OpenAlChannel::IsFading() const { return cut_ ? envelope_ > 0 : envelope_ < 1; }

// Only a channel that has gone quiet is let go: the library would stop a sounding source with a jump.
bool OpenAlChannel::IsSpent() const {
  if (cut_) return envelope_ == 0;
  return abandoned_ && HasEnded() && (!muffled_ || muffled_->IsStopped());
}

double OpenAlChannel::Position() const { return Frame() / clear_.buffer->Samples().rate; }

}  // namespace drivers
