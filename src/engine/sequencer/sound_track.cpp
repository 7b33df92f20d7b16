/*
 * Keeps sounds in step with a director, either as events posted on an object or as samples played
 * directly. The process hooks start a sound when one is needed, then Follow updates its hold,
 * level and position; the pause hooks stop it. Starting depends on the director playing, so
 * evaluating a paused one makes no sound.
 */
#include "engine/sequencer/sound_track.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/sequencer/director.h"

namespace engine {
namespace {

/// A sound that has run out a frame ahead of its director is over, and not to be started again for the remainder.
constexpr double kShortestRemainder = 0.02;

/// True when the sound had to be sought.
bool Follow(PlayingId sound, const ClipBehaviour& behaviour, double offset) {
  Audio& audio = Audio::Get();
  // Process hooks still run at a time scale of 0, and the sound must wait with the clock.
  audio.SetHeld(sound, behaviour.director().IsFrozen());
  audio.SetLevel(sound, behaviour.Weight());
  return audio.KeepInStep(sound, offset);
}

class SampleBehaviour final : public ClipBehaviour {
 public:
  explicit SampleBehaviour(const SampleClip& clip) : clip_(clip.clip) {}

  void OnProcess(SceneObject*) override {
    // A 3 second sample is not started beyond 2.98.
    if (!clip_ || !director().IsPlaying() || LocalTime() > clip_->Seconds() - kShortestRemainder) return;
    if (!Audio::Get().IsPlaying(sound_)) sound_ = Audio::Get().PlayPcm(clip_->Lazy(), nullptr, false);
    Follow(sound_, *this, LocalTime());
  }

  void OnPause() override { Audio::Get().Stop(sound_); }

 private:
  Ref<AudioClip> clip_;
  PlayingId sound_ = 0;
};

}  // namespace

// A named emitter is resolved once, when the graph is built. Without a name, OnProcess takes the
// track's object on each evaluation.
SoundClipBehaviour::SoundClipBehaviour(const SoundClip& clip, Director& director)
    : event(clip.event),
      retrigger(clip.retrigger),
      event_object_(director.Resolve(clip.emitter)),
      overrides_emitter_(!clip.emitter.name.empty()),
      clip_in_(clip.clip_in) {}

void SoundClipBehaviour::OnProcess(SceneObject* bound) {
  if (!overrides_emitter_) event_object_ = bound;
  if (!event_object_ || !event || !director().IsPlaying()) return;

  const double offset = clip_in_ + LocalTime();
  // A loop or a seek backwards lets a finished event sound again even without retrigger.
  const bool went_back = offset < std::exchange(last_offset_, offset);
  // Post comes last in the condition because it has effects: it runs just when nothing is sounding
  // and a new start is allowed.
  if (!Audio::Get().IsPlaying(playing_id_) && (!posted_ || retrigger || went_back) && Post(offset)) OnEventSounding();
  if (Follow(playing_id_, *this, offset)) OnEventSounding();
}

bool SoundClipBehaviour::Post(double offset) {
  // An event that plays nothing, such as a stop, is posted once wherever the clip is entered.
  const double seconds = Audio::Get().EventSeconds(event);
  // A length of 0 relies on posted_ alone. Otherwise a 3 second event is refused beyond 2.98,
  // while one of 0.01 seconds can still start at offset 0 thanks to the first test.
  if (seconds == 0 ? posted_ : offset > 0 && offset > seconds - kShortestRemainder) return false;
  const PlayingId id = Audio::Get().PostEvent(event, event_object_);
  // posted_ stays as it was, so an event that has not yet been posted is tried again at the next
  // evaluation.
  if (id == 0) return false;
  playing_id_ = id;
  posted_ = true;
  return true;
}

void SoundClipBehaviour::OnPause() {
  // Clearing the flag lets the next entry post afresh, and OnEventStopped runs just for an event
  // that was posted.
  if (!std::exchange(posted_, false)) return;
  Audio::Get().Stop(playing_id_);
  if (event_object_) OnEventStopped();
}

void SoundClip::Describe(Type<SoundClip>& type) {
  type.Base<Clip>()
      .Field("event", &SoundClip::event)
      .Field("clip_in", &SoundClip::clip_in)
      .Field("retrigger", &SoundClip::retrigger)
      .Field("emitter", &SoundClip::emitter);
}

std::unique_ptr<ClipBehaviour> SoundClip::MakeBehaviour(Director& director) const {
  // The behaviour copies the clip's settings, so later edits to them take effect with the next
  // graph.
  return std::make_unique<SoundClipBehaviour>(*this, director);
}

std::unique_ptr<Clip> SoundTrack::MakeDefaultClip() const { return std::make_unique<SoundClip>(); }

void SampleClip::Describe(Type<SampleClip>& type) { type.Base<Clip>().Field("clip", &SampleClip::clip); }

std::unique_ptr<ClipBehaviour> SampleClip::MakeBehaviour(Director&) const {
  return std::make_unique<SampleBehaviour>(*this);
}

}  // namespace engine
