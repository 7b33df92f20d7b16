/*
 * Starts a room's music when the player enters its trigger and stops the music after the player
 * has left. PlayAmbEvent and ToStopAmbEvent post their events on this component's own object and
 * keep IsPlaying in step, so entering again while it is set posts no second play event.
 */
#include "game/world/sound/dlc_room_music_controller.h"

#include "engine/audio/audio.h"
#include "game/framework/game_mgr.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_trigger.h"

namespace game {

void DLCRoomMusicController::Describe(engine::Type<DLCRoomMusicController>& type) {
  type.Field("PlayAMBEvent", &DLCRoomMusicController::PlayAMBEvent)
      .Field("StopAMBEvent", &DLCRoomMusicController::StopAMBEvent)
      .Method("PlayAmbEvent", &DLCRoomMusicController::PlayAmbEvent)
      .Method("ToStopAmbEvent", &DLCRoomMusicController::ToStopAmbEvent);
}

int DLCRoomMusicController::Room() const {
  const auto* trigger = Get<RoomTrigger>();
  return trigger ? trigger->RoomIndex : -1;
}

void DLCRoomMusicController::PlayAmbEvent() {
  engine::Audio::Get().PostEvent(PlayAMBEvent, &object());
  IsPlaying = true;
}

void DLCRoomMusicController::ToStopAmbEvent() {
  engine::Audio::Get().PostEvent(StopAMBEvent, &object());
  IsPlaying = false;
}

void DLCRoomMusicController::OnTriggerEnter(engine::Collider& other) {
  const GameMgr* level = GameMgr::GetInstance();
  if (other.object().tag != "Player" || !level || level->CurrentGameState() != GameMgr::GameState_Play) return;
  const Player* listener = LevelPlayer();
  // The music starts only while the listener's room index still names another room: with Room() at
  // 3, an index of 2 plays it and an index of 3 does not.
  if (listener && !IsPlaying && listener->GetPlayerRoomIndex() != Room()) PlayAmbEvent();
}

void DLCRoomMusicController::OnTriggerExit(engine::Collider& other) {
  if (other.object().tag == "Player") StartRoutine(StopAmbEvent(), "StopAmbEvent");
}

engine::Routine DLCRoomMusicController::StopAmbEvent() {
  // The room index is read only after the wait, so a listener who counts as being in this room by
  // then keeps the music.
  co_await engine::Seconds(0.1);
  const Player* listener = LevelPlayer();
  if (!listener || listener->GetPlayerRoomIndex() == Room()) co_return;
  for (DLCRoomMusicController* music : engine::FindComponents<DLCRoomMusicController>()) music->ToStopAmbEvent();
}

}  // namespace game
