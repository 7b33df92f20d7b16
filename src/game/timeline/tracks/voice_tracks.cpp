/*
 * Plays voices from story tracks and keeps the bound actor informed about them.
 * SoundEventBehaviour posts one event and writes the playing state into the actor itself.
 * AudioEventClipBehaviour leaves the playback to its base class and reports through the hooks for
 * sounding and stopped events, adding and removing a key on the actor. The clip and track classes
 * create these behaviours for the sequencer.
 */
#include "game/timeline/tracks/voice_tracks.h"

#include <functional>

#include "engine/audio/audio.h"
#include "engine/audio/sound_room.h"
#include "engine/sequencer/director.h"
#include "game/world/actors/actor.h"
#include "game/world/sound/ambient_controller.h"
#include "game/world/sound/sound_manager.h"

namespace game {

void SoundEventBehaviour::OnProcess(engine::SceneObject* bound) {
  // The first call only remembers the bound object, so the event is posted on the second call at
  // the earliest.
  if (!std::exchange(m_FirstFrameHappened, true)) {
    sourceObj = bound;
    return;
  }
  if (m_HasPostSoundEvent || !sourceObj || !SoundEvent || !sourceObj->Get<engine::SoundEmitter>()) return;
  playingID = engine::Audio::Get().PostEvent(SoundEvent, sourceObj.Get());
  // A zero id means that nothing was posted. The flag stays down, so the next frame tries again.
  if (playingID == 0) return;
  m_HasPostSoundEvent = true;
  auto* actor = sourceObj->Get<Actor>();
  // An object without an Actor still plays the voice; only the bookkeeping below is skipped.
  if (!actor) return;
  SoundManager* sounds = SoundManager::GetInstance();
  actor->IsPlayingSound = true;
  actor->Mute = false;
  actor->eventSubName = sounds ? sounds->FindEventInfo(SoundEvent.id) : std::string();
  actor->PlayingID = playingID;
  // Called once the actor's fields already describe the new voice.
  actor->RefreshSoundEventMute();
  if (sounds) sounds->AddSoundEvent(playingID, SoundEvent.id, actor->CurrentRoomIndex);
}

// m_HasPostSoundEvent stays set, which keeps OnProcess from posting again after the stop.
void SoundEventBehaviour::OnPause() {
  if (!m_HasPostSoundEvent || !sourceObj || !SoundEvent) return;
  engine::Audio::Get().Stop(playingID);
  playingID = 0;
  auto* actor = sourceObj->Get<Actor>();
  if (!actor) return;
  actor->IsPlayingSound = false;
  actor->Mute = false;
  actor->eventSubName.clear();
  actor->PlayingID = 0;
  if (SoundManager* sounds = SoundManager::GetInstance()) {
    sounds->DelSoundEvent(0, SoundEvent.id, actor->CurrentRoomIndex);
  }
}

void SoundEventClip::Describe(engine::Type<SoundEventClip>& type) {
  type.Base<engine::Clip>().Field("SoundEvent", &SoundEventClip::SoundEvent);
}

std::unique_ptr<engine::ClipBehaviour> SoundEventClip::MakeBehaviour(engine::Director& /*director*/) const {
  // Copied from the template, so each behaviour has its own flags and playing id.
  auto behaviour = std::make_unique<SoundEventBehaviour>(template_);
  behaviour->SoundEvent = SoundEvent;
  return behaviour;
}

void SoundEventTrack::Describe(engine::Type<SoundEventTrack>& type) { type.Base<engine::Track>(); }

// The mixer gets no SoundEvent, so its OnProcess stores the bound object and returns before
// posting.
std::unique_ptr<engine::ClipBehaviour> SoundEventTrack::MakeMixer(engine::Director& /*director*/) const {
  return std::make_unique<SoundEventBehaviour>();
}

std::unique_ptr<engine::Clip> SoundEventTrack::MakeDefaultClip() const { return std::make_unique<SoundEventClip>(); }

void SoundEventMixerBehaviour::Describe(engine::Type<SoundEventMixerBehaviour>& /*type*/) {}

AudioEventClipBehaviour::AudioEventClipBehaviour(const AudioEventClip& clip, engine::Director& director)
    : SoundClipBehaviour(clip, director),
      TimeOfStarting(static_cast<float>(clip.start)),
      TimeOfEnding(static_cast<float>(clip.End())),
      MaskActorString(clip.MaskActorName) {
  retrigger = true;
}

// Made from the behaviour's address, with the sign bit masked off to keep it non-negative. It
// stays the same when the event is posted again under a new playing id, so adding and removing
// refer to the same entry.
int AudioEventClipBehaviour::Key() const { return static_cast<int>(std::hash<const void*>{}(this) & 0x7fffffff); }

void AudioEventClipBehaviour::OnProcess(engine::SceneObject* bound) {
  SoundClipBehaviour::OnProcess(bound);
  // The flag comes last in the test, so frames without a bound object do not use up the single
  // report.
  if (OverridesEmitter() || !bound || std::exchange(m_bSetEventObject, true)) return;
  if (auto* actor = bound->Get<Actor>()) actor->AddVoiceTime(TimeOfStarting, TimeOfEnding);
}

// The actor's key and the mask go in pairs with OnEventStopped. A MaskActorString of "Guard" posts
// "Mute_Guard" here and "UnMute_Guard" there, both on the same emitter.
void AudioEventClipBehaviour::OnEventSounding() {
  engine::SceneObject* emitter = EventObject();
  if (auto* actor = emitter->Get<Actor>()) actor->AddPlayingID(Key());
  if (!MaskActorString.empty()) engine::Audio::Get().PostEvent("Mute_" + MaskActorString, emitter);
}

void AudioEventClipBehaviour::OnEventStopped() {
  engine::SceneObject* emitter = EventObject();
  if (!MaskActorString.empty()) engine::Audio::Get().PostEvent("UnMute_" + MaskActorString, emitter);
  if (auto* actor = emitter->Get<Actor>()) actor->RemovePlayingID(Key());
  if (auto* ambience = emitter->Get<AmbientController>()) {
    ambience->IsPlayingSound = false;
    ambience->PlayingID = CurrentPlayingId();
    ambience->RefreshSoundEventMute();
  }
}

void AudioEventClip::Describe(engine::Type<AudioEventClip>& type) {
  type.Base<engine::SoundClip>()
      .Field("SpeicalActorSfx", &AudioEventClip::SpeicalActorSfx)
      .Field("MaskActorName", &AudioEventClip::MaskActorName);
}

std::unique_ptr<engine::ClipBehaviour> AudioEventClip::MakeBehaviour(engine::Director& director) const {
  return std::make_unique<AudioEventClipBehaviour>(*this, director);
}

void AudioEventTrack::Describe(engine::Type<AudioEventTrack>& type) { type.Base<engine::SoundTrack>(); }

std::unique_ptr<engine::Clip> AudioEventTrack::MakeDefaultClip() const { return std::make_unique<AudioEventClip>(); }

}  // namespace game
