/*
 * Registers the audio types and ties the shared Audio object to the frame: Advance gets the
 * unscaled frame time in the Notices phase, and Flush runs in the Sound phase.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_room.h"
#include "engine/audio/sound_trigger.h"
#include "engine/scene/world.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<SoundRoom, SoundPortal, SoundEmitter, SoundListener>();
  types.Add<EventSound, AmbientSound, BankLoader, AudioSource, AudioClip>();
}

void InstallAudio(World& world) {
  world.Every(Phase::Notices, [] { Audio::Get().Advance(Time().unscaled_delta); });
  world.Every(Phase::Sound, [] { Audio::Get().Flush(); });
}

}  // namespace engine
