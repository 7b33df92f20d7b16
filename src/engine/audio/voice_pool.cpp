#include "engine/audio/voice_pool.h"

#include <utility>

#include "engine/audio/acoustics.h"
#include "engine/audio/sound_controls.h"

namespace engine {
namespace {

constexpr float kInaudible = 1e-4f;
/// How quickly a sound follows a move, or a change of room or door.
constexpr float kGlideSeconds = 0.05f;
constexpr float kOrphanFadeSeconds = 0.3f;
constexpr float kScrubbingGain = 0.25f;
constexpr float kLoudspeakerBand = 0.08f;

// A sound device runs by its own clock and renders in blocks. A lasting difference from the game's clock is made up by
// a change of speed too small to hear, and only a gross one by a jump.
constexpr double kDriftSmoothing = 0.1;
constexpr double kDriftIgnored = 0.008;
constexpr double kDriftTooGross = 0.06;
constexpr float kDriftCorrection = 0.005f;

/// A sound of a place, or an endless one, goes with its object. A click or a chime is heard to its end.
bool IsOrphaned(const Voice& voice) { return voice.has_object && !voice.object && (voice.spatial || voice.loop); }

}  // namespace

void VoicePool::Attach(std::unique_ptr<Mixer> mixer, std::unique_ptr<SoundOutput> output) {
  for (Voice& voice : voices) Silence(voice);
  output_ = std::move(output);
  mixer_ = std::move(mixer);
}

void VoicePool::Advance(double seconds) {
  Flush();
  if (output_) output_->Advance(seconds);
  for (Voice& voice : voices) {
    voice.Advance(seconds);
    if (voice.in_step && voice.channel) MeasureDrift(voice);
  }
  unplaced_seconds_ += seconds;
  DropFinished();
}

void VoicePool::Flush() {
  DropFinished();
  const auto seconds = static_cast<float>(std::exchange(unplaced_seconds_, 0));
  for (Voice& voice : voices) {
    if (IsOrphaned(voice) && !voice.IsStopping()) voice.Fade(Voice::AfterFade::Stop, kOrphanFadeSeconds);
    voice.rate = controls_.Rate(voice);
    if (mixer_) {
      Place(voice, seconds);
      Sound(voice);
    }
    voice.moved = false;
  }
  if (!mixer_) return;
  mixer_->SetBinaural(controls_.IsBinaural());
  mixer_->SetReverb(ListenersReverb());
}

void VoicePool::DropFinished() {
  const auto is_finished = [](const Voice& voice) { return voice.IsStopped() || voice.HasRunOut(); };
  for (Voice& voice : voices) {
    if (!voice.channel || !is_finished(voice)) continue;
    if (voice.IsStopped() || voice.moved) {
      mixer_->Cut(*voice.channel);
    } else {
      mixer_->LetFinish(*voice.channel);
    }
  }
  std::erase_if(voices, is_finished);
}

void VoicePool::Place(Voice& voice, float seconds) const {
  if (!voice.spatial || !voice.object) return;
  const ChannelMix target = HearFrom(*voice.object);
  ChannelMix& now = voice.placement ? *voice.placement : voice.placement.emplace(target);
  const float step = 1 - std::exp(-seconds / kGlideSeconds);

  // A sound fades out where it was, and comes in from where it is.
  if (target.gain > 0) {
    const float turn = now.gain < kInaudible ? 1 : step;
    now.offset = Lerp(now.offset, target.offset, turn);
    now.wet = Lerp(now.wet, target.wet, turn);
    now.treble = Lerp(now.treble, target.treble, turn);
  }
  now.gain = Lerp(now.gain, target.gain, step);
  if (target.gain == 0 && now.gain < kInaudible) now.gain = 0;
}

ChannelMix VoicePool::MixOf(const Voice& voice) const {
  ChannelMix mix = voice.placement.value_or(ChannelMix{});
  mix.gain *= voice.gain * voice.level * voice.fade * voice.fade * controls_.Volume(voice);
  if (voice.scrubbing > Voice::kScrubbingPerSeek) mix.gain *= kScrubbingGain;
  if (voice.IsStill() || controls_.IsMuted(voice)) mix.gain = 0;

  mix.bass = Lerp(1, kLoudspeakerBand, controls_.Monitoring(voice));
  mix.treble = std::min(mix.treble, mix.bass);

  mix.rate = voice.rate;
  if (std::abs(voice.drift) > kDriftIgnored) mix.rate *= voice.drift > 0 ? 1 - kDriftCorrection : 1 + kDriftCorrection;
  return mix;
}

void VoicePool::Sound(Voice& voice) {
  if (voice.moved || std::abs(voice.drift) > kDriftTooGross) Silence(voice);
  const ChannelMix mix = MixOf(voice);
  if (mix.gain < kInaudible) return Silence(voice);
  if (voice.channel) return mixer_->Steer(*voice.channel, mix);

  if (!voice.samples && !voice.unreadable) voice.samples = voice.pcm.read();
  voice.unreadable = !voice.samples || voice.samples->samples.empty();
  if (voice.unreadable) return;
  voice.channel = mixer_->Start(
      {.pcm = voice.samples, .seconds = voice.position, .loop = voice.loop, .spatial = voice.spatial, .mix = mix});
}

void VoicePool::Silence(Voice& voice) {
  if (voice.channel) mixer_->Cut(*voice.channel);
  voice.channel.reset();
  voice.drift = 0;
}

void VoicePool::MeasureDrift(Voice& voice) {
  double ahead = mixer_->Position(*voice.channel) - voice.position;
  if (voice.loop) ahead = std::remainder(ahead, voice.pcm.seconds);
  voice.drift += (ahead - voice.drift) * kDriftSmoothing;
}

}  // namespace engine
