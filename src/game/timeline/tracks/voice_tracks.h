#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"
#include "engine/sequencer/sound_track.h"

namespace game {

/// Posts its clip's voice once on the bound actor, mutes it by the rooms at that moment, and stops it for good at the
/// first pause. Also the track's mixer, which only remembers the bound object.
class SoundEventBehaviour final : public engine::ClipBehaviour {
 public:
  void OnProcess(engine::SceneObject* bound) override;
  void OnPause() override;

  engine::Ref<engine::SceneObject> sourceObj;
  engine::SoundId SoundEvent;
  std::uint32_t playingID = 0;
  bool m_FirstFrameHappened = false;
  bool m_HasPostSoundEvent = false;
};

/// A one-off voice that is muted by room connectivity when it starts.
class SoundEventClip final : public engine::Clip {
 public:
  static void Describe(engine::Type<SoundEventClip>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;

  SoundEventBehaviour template_;
  engine::SoundId SoundEvent;
};

class SoundEventTrack final : public engine::Track {
 public:
  static void Describe(engine::Type<SoundEventTrack>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeMixer(engine::Director& director) const override;

 protected:
  std::unique_ptr<engine::Clip> MakeDefaultClip() const override;
};

/// Nothing uses it.
class SoundEventMixerBehaviour final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundEventMixerBehaviour>& type);
};

class AudioEventClip;

/// A line of dialogue that keeps in step with the story, and tells the actor it is bound to when it speaks.
class AudioEventClipBehaviour final : public engine::SoundClipBehaviour {
 public:
  AudioEventClipBehaviour(const AudioEventClip& clip, engine::Director& director);

  void OnProcess(engine::SceneObject* bound) override;

  float TimeOfStarting = 0;
  float TimeOfEnding = 0;
  std::string MaskActorString;
  bool m_bSetEventObject = false;

 protected:
  void OnEventSounding() override;
  void OnEventStopped() override;

 private:
  int Key() const;
};

/// The dialogue clip. Its behaviours always post again when their event is found silent.
class AudioEventClip final : public engine::SoundClip {
 public:
  static void Describe(engine::Type<AudioEventClip>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;

  /// A sound effect of an actor, which does not count as speech.
  bool SpeicalActorSfx = false;
  /// Posted as "Mute_" and "UnMute_" around the clip's event.
  std::string MaskActorName;
};

/// The track of dialogue clips.
class AudioEventTrack final : public engine::SoundTrack {
 public:
  static void Describe(engine::Type<AudioEventTrack>& type);

 protected:
  std::unique_ptr<engine::Clip> MakeDefaultClip() const override;
};

}  // namespace game
