#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_id.h"
#include "engine/sequencer/timeline.h"

namespace engine {

class SoundClip;

/// Keeps a clip's event sounding in step with a playing director: posts it, enters it in the middle, follows jumps,
/// fades it by the clip's weight, holds it while the time scale is 0, and stops it in the pause hook.
class SoundClipBehaviour : public ClipBehaviour {
 public:
  SoundClipBehaviour(const SoundClip& clip, Director& director);

  /// An override calls these too.
  void OnProcess(SceneObject* bound) override;
  void OnPause() override;

  /// The clip's emitter if it overrides the track's object, else that object. Without one nothing is posted.
  SceneObject* EventObject() const { return event_object_; }
  bool OverridesEmitter() const { return overrides_emitter_; }
  /// Of the last post; 0 before the first.
  PlayingId CurrentPlayingId() const { return playing_id_; }

  SoundId event;
  bool retrigger;

 protected:
  /// After each successful post of the event, and after each seek of it. There is an event object.
  virtual void OnEventSounding() {}
  /// After each stop of the event, while there is an event object.
  virtual void OnEventStopped() {}

 private:
  /// Posts nothing when the sound would be over by `offset` seconds.
  bool Post(double offset);

  Ref<SceneObject> event_object_;
  bool overrides_emitter_;
  double clip_in_;
  double last_offset_ = 0;
  PlayingId playing_id_ = 0;
  bool posted_ = false;
};

/// A sound event on a timeline. Its eases are its fades.
class SoundClip : public Clip {
 public:
  static void Describe(Type<SoundClip>& type);
  std::unique_ptr<ClipBehaviour> MakeBehaviour(Director& director) const override;

  SoundId event;
  /// Seconds into the sound at which the clip begins.
  double clip_in = 0;
  /// Posts again whenever the event is found not to be playing, as after a stop from outside.
  bool retrigger = false;
  /// Overrides the track's object.
  ExposedReference emitter;
};

/// A track of sound events on its bound object.
class SoundTrack : public Track {
 protected:
  std::unique_ptr<Clip> MakeDefaultClip() const override;
};

/// A plain audio clip on a timeline, heard in the middle. It goes on any track and needs no bound object.
class SampleClip final : public Clip {
 public:
  static void Describe(Type<SampleClip>& type);
  std::unique_ptr<ClipBehaviour> MakeBehaviour(Director& director) const override;

  Ref<AudioClip> clip;
};

}  // namespace engine
