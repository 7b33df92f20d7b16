/*
 * Plays one clip at a time from a list. Begin puts a new ClipPlayback in place of the old one, and
 * Advance moves it on and reports each end through `on_complete`. The playback has its own copy of
 * the clip, so edits to the list do not touch what is playing.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/scene/roster.h"

namespace engine {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Field("clips", &ClipPlayer::clips)
      .Field("autoplay", &ClipPlayer::autoplay)
      .Field("unscaled_time", &ClipPlayer::unscaled_time)
      .Field("on_complete", &ClipPlayer::on_complete)
      .Method("Play", &ClipPlayer::Play)
      .Method("Stop", &ClipPlayer::Stop)
      .Method("IsPlaying", &ClipPlayer::IsPlaying);
}

void ClipPlayer::OnEnable() {
  Roster<ClipPlayer>::Join(*this);
  // Leaves alone a clip that was begun before enabling. Since disabling stops the clip, autoplay
  // starts from the beginning each time.
  if (autoplay && !playback_) Play();
}

void ClipPlayer::OnDisable() {
  Roster<ClipPlayer>::Leave(*this);
  Stop();
}

void ClipPlayer::CheckContent() {
  for (const AnimationClip& clip : clips) clip.Check(object());
}

bool ClipPlayer::Play(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (clip) Begin(*clip);
  return clip;
}

void ClipPlayer::Begin(const AnimationClip& clip) { playback_ = std::make_shared<ClipPlayback>(clip, object()); }

void ClipPlayer::Stop(std::string_view name) {
  if (IsPlaying(name)) playback_.reset();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return playback_ && (name.empty() || playback_->Clip().name == name);
}

AnimationClip* ClipPlayer::FindClip(std::string_view name) {
  const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

void ClipPlayer::AddClip(AnimationClip clip, std::string name) {
  clip.name = std::move(name);
  AnimationClip* old = FindClip(clip.name);
  (old ? *old : clips.emplace_back()) = std::move(clip);
}

void ClipPlayer::Advance() {
  // Keeps the playback alive while its calls stop it or start another.
  const std::shared_ptr<ClipPlayback> playing = playback_;
  if (!playing) return;
  const float rounds_before = std::floor(playing->NormalizedTime());
  playing->Advance(unscaled_time ? Time().unscaled_delta : Time().delta);
  // An end is a whole number crossed: 0.9 to 1.1 goes from round 0 to 1. If a call has changed the
  // playback, the old one reports nothing.
  if (playback_ != playing || std::floor(playing->NormalizedTime()) == rounds_before) return;
  // Cleared before the event, so that a clip started by a handler is not thrown away.
  if (!playing->Clip().loop) playback_.reset();
  on_complete();
}

void Skeleton::Describe(Type<Skeleton>& type) {
  type.Base<ClipPlayer>().Method("SetAnimation", &Skeleton::SetAnimation);
}

bool Skeleton::SetAnimation(std::string_view name, bool loop) {
  const AnimationClip* found = FindClip(name);
  if (!found) return false;
  // Works on a copy, so the clip in the list keeps its own `loop`.
  AnimationClip animation = *found;
  animation.loop = loop;
  Begin(animation);
  return true;
}

}  // namespace engine
