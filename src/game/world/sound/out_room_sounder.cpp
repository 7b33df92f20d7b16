/*
 * Plays the event of the EventSound beside it on its own object, and does nothing without one.
 * IsPlayingSound follows play and stop, and the base class reads it before it mutes or unmutes.
 */
#include "game/world/sound/out_room_sounder.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_trigger.h"

namespace game {

void Sounder::Describe(engine::Type<Sounder>& type) { type.Base<RoomSoundSource>(); }

void OutRoomSounder::Describe(engine::Type<OutRoomSounder>& type) {
  type.Base<RoomSoundSource>()
      .Method("PlaySound", &OutRoomSounder::PlaySound)
      .Method("StopSound", &OutRoomSounder::StopSound);
}

void OutRoomSounder::PlaySound() {
  const auto* emitter = Get<engine::EventSound>();
  if (!emitter) return;
  engine::Audio::Get().PostEvent(engine::SoundId(emitter->event.id), &object());
  IsPlayingSound = true;
}

void OutRoomSounder::PlaySoundCallback(engine::Callback<const engine::SoundNotice&> callback) {
  const auto* emitter = Get<engine::EventSound>();
  if (!emitter) return;
  // The id kept here is the one StopSound hands to Stop, so it names the latest playback that was
  // started with a callback.
  m_nlastPlayingID = engine::Audio::Get().PostEvent(engine::SoundId(emitter->event.id), &object(), std::move(callback));
  IsPlayingSound = true;
}

void OutRoomSounder::StopSound() {
  if (!Get<engine::EventSound>()) return;
  engine::Audio::Get().Stop(m_nlastPlayingID);
  IsPlayingSound = false;
}

}  // namespace game
