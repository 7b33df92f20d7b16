/*
 * Plays clips through Audio and keeps the ids of what it started. Play and PlayOneShot both go
 * through Begin, which records the id; AfterFrame then drops the ids that have ended and passes
 * the present level to the rest. main_ singles out the sound begun by Play, so that it can be
 * resumed or restarted while one-shots go on.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Field("loop", &AudioSource::loop)
      .Field("spatial", &AudioSource::spatial)
      .Field("play_on_enable", &AudioSource::play_on_enable)
      .Method("Play", &AudioSource::Play)
      .Method("PlayOneShot", &AudioSource::PlayOneShot)
      .Method("Pause", &AudioSource::Pause)
      .Method("Stop", &AudioSource::Stop)
      .Method("IsPlaying", &AudioSource::IsPlaying);
}

void AudioSource::PlayAt(const AudioClip* played, Vec3 position) {
  if (!played) return;
  SceneObject& place = CreateObject("One-shot sound");
  place.SetPosition(position);
  Audio::Get().PlayPcm(played->Lazy(), &place, false);
  // The object only gives the sound its place, so it goes after the clip's length.
  Destroy(&place, played->Seconds());
}

void AudioSource::OnEnable() {
  if (play_on_enable) Play();
}

void AudioSource::AfterFrame() {
  std::erase_if(playing_, [](PlayingId id) { return !Audio::Get().IsPlaying(id); });
  for (const PlayingId id : playing_) Audio::Get().SetLevel(id, Level());
}

void AudioSource::Play() {
  // Read before Hold clears paused_. If the main sound has ended meanwhile, Play starts the clip
  // again.
  const bool resumes = paused_ && Audio::Get().IsPlaying(main_);
  Hold(false);
  if (resumes) return;
  Audio::Get().Stop(main_);
  main_ = Begin(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip* played) { Begin(played, false); }

void AudioSource::Pause() { Hold(true); }

void AudioSource::Stop() {
  for (const PlayingId id : playing_) Audio::Get().Stop(id);
  playing_.clear();
  paused_ = false;
}

bool AudioSource::IsPlaying() const {
  return !paused_ && std::ranges::any_of(playing_, [](PlayingId id) { return Audio::Get().IsPlaying(id); });
}

PlayingId AudioSource::Begin(const AudioClip* played, bool looping) {
  if (!played || !IsActiveAndEnabled()) return 0;
  const PlayingId id = Audio::Get().PlayPcm(played->Lazy(), spatial ? &object() : nullptr, looping);
  Audio::Get().SetLevel(id, Level());
  // An empty clip yields the id 0, which AfterFrame drops.
  return playing_.emplace_back(id);
}

void AudioSource::Hold(bool held) {
  paused_ = held;
  for (const PlayingId id : playing_) Audio::Get().SetHeld(id, held);
}

}  // namespace engine
