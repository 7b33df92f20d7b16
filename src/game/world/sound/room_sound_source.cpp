/*
 * Mutes a sound by whether its room is connected with the listener's. RefreshSoundEventMute keeps
 * the answer in Mute and posts the matching event through SoundManager under eventSubName; a
 * source that is not playing is left alone.
 */
#include "game/world/sound/room_sound_source.h"

#include "game/world/avatar/player.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/sound/sound_manager.h"

namespace game {

void RoomSoundSource::Describe(engine::Type<RoomSoundSource>& type) {
  type.Field("CurrentRoomIndex", &RoomSoundSource::CurrentRoomIndex)
      .Method("RefreshSoundEventMute", &RoomSoundSource::RefreshSoundEventMute);
}

bool RoomSoundSource::IsConnectedWithPlayer() const {
  const Player* listener = LevelPlayer();
  const RoomManager* rooms = RoomManager::GetInstance();
  // A source in no room, or a scene without a listener or room manager, counts as unconnected, so
  // a refresh mutes it.
  if (CurrentRoomIndex < 0 || !listener || !rooms) return false;
  return rooms->IsRoomConnected(listener->GetPlayerRoomIndex(), CurrentRoomIndex);
}

void RoomSoundSource::RefreshSoundEventMute() {
  if (!IsPlayingSound) return;
  SoundManager* sounds = SoundManager::GetInstance();
  Mute = !IsConnectedWithPlayer();
  if (!sounds) return;
  if (Mute) {
    sounds->MuteSound(eventSubName, &object());
  } else {
    sounds->UnMuteSound(eventSubName, &object());
  }
}

}  // namespace game
