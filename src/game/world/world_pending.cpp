/*
 * Gives bodies to functions of the level's avatar, room and sound classes, nearly all of them
 * empty or answering null or false. StopBackground is the one with an effect: it posts the stop
 * event on its own object.
 */
#include "engine/audio/audio.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/player_move.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/sound/ambient_controller.h"
#include "game/world/sound/background_awake_component.h"
#include "game/world/sound/dlc_room_music_controller.h"
#include "game/world/sound/room_sound_source.h"
#include "game/world/sound/sound_bank_loader.h"

namespace game {

// TODO: the avatar, rooms and sound of a level.
void AmbientController::OnStart() {}
// False means out of earshot, so RefreshSoundEventMute mutes a playing source on this answer.
bool RoomSoundSource::IsConnectedWithPlayer() const { return false; }
void Player::OnStart() {}
void Player::OnFrame() {}
void Player::DisablePlayer() {}
void PlayerMove::OnStart() {}
void PlayerMove::OnFrame() {}
void PlayerMove::SetStopAnim() {}
RoomManager* RoomManager::GetInstance() { return nullptr; }
SoundBankLoader* SoundBankLoader::instance() { return nullptr; }
void SoundBankLoader::UnLoadBank() {}
void DLCRoomMusicController::PlayAmbEvent() {}
void DLCRoomMusicController::ToStopAmbEvent() {}
void BackgroundAwakeComponent::OnStart() {}
void BackgroundAwakeComponent::OnStep() {}
void BackgroundAwakeComponent::StopBackground() {
  // A component with no stop event set posts nothing.
  if (!m_evtStop.empty()) engine::Audio::Get().PostEvent(m_evtStop, &object());
}

}  // namespace game
