/*
 * Runs a voice's clock, fade and scrubbing, and tells which voices an action means. Fade only sets
 * a direction and speed, which Advance then applies step by step.
 */
#include "engine/audio/voice.h"

namespace engine {
namespace {

constexpr float kScrubbingWearPerSecond = 10;

}  // namespace

void Voice::Fade(AfterFade then, float seconds) {
  // Stop is final: a later pause or resume cannot revive the voice.
  if (IsStopping() && then != AfterFade::Stop) return;
  const bool silent = IsStill() && then != AfterFade::Continue;
  after_fade = then;
  fade_speed = seconds > 0 ? 1 / seconds : 0;
  if (seconds <= 0 || silent) fade = then == AfterFade::Continue ? 1 : 0;
}

void Voice::Seek(double seconds) {
  position = Wrapped(seconds);
  // Counts once until VoicePool::Flush clears `moved`, so several seeks between two flushes are
  // one.
  if (!moved) scrubbing = Clamp01(scrubbing + kScrubbingPerSeek);
  moved = true;
}

double Voice::Wrapped(double seconds) const {
  // Written as a negation so that NaN also gives 0.
  if (!(seconds > 0)) return 0;
  return loop ? std::fmod(seconds, pcm.seconds) : seconds;
}

void Voice::Advance(double seconds) {
  const auto step = static_cast<float>(seconds);
  // Tested before the fade moves, so the step that completes a pause still counts.
  if (!IsStill()) position = Wrapped(position + seconds * rate);
  fade = Clamp01(fade + (after_fade == AfterFade::Continue ? step : -step) * fade_speed);
  scrubbing = Clamp01(scrubbing - step * kScrubbingWearPerSecond);
}

bool VoiceFilter::Matches(const Voice& voice) const {
  if (voice.sound == 0) return false;
  return Covers({.sound = voice.sound, .bus = voice.bus, .global = false, .object = voice.object});
}

bool VoiceFilter::Covers(const VoiceFilter& other) const {
  return (sound == 0 || sound == other.sound) && (bus == 0 || bus == other.bus) &&
         (global || (!other.global && object.Get() == other.object.Get()));
}

}  // namespace engine
