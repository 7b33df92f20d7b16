/*
 * Runs a door as a state machine driven by trigger contacts, frame time and sound notices. An
 * actor's entry takes it from Closed through Opening to Opened; an exit puts it in ReadyClosed,
 * where OnFrame counts down and then moves it to Closing or Closed. The end of each sound
 * completes the Opening and Closing steps, so a door without sounds skips them. Room connections
 * are not touched here: the door sends events carrying its DoorIndex, and RoomManager acts on
 * them.
 */
#include "game/world/rooms/door_controller.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_event.h"
#include "game/world/sound/room_sound_source.h"

namespace game {

void DoorController::Describe(engine::Type<DoorController>& type) {
  type.Field("CurrentStatus", &DoorController::CurrentStatus)
      .Field("fDelayCloseTime", &DoorController::fDelayCloseTime)
      .Field("OpenDoorEvent", &DoorController::OpenDoorEvent)
      .Field("CloseDoorEvent", &DoorController::CloseDoorEvent)
      .Field("IsActivated", &DoorController::IsActivated)
      .Field("ConnectRoomXIndex", &DoorController::ConnectRoomXIndex)
      .Field("ConnectRoomYIndex", &DoorController::ConnectRoomYIndex)
      .Field("InDoorGo", &DoorController::InDoorGo)
      .Method("OpenDoor", &DoorController::OpenDoor)
      .Method("CloseDoor", &DoorController::CloseDoor)
      .Method("EnableObstruction", &DoorController::EnableObstruction);
}

void DoorController::OnStart() {
  // Clearing first keeps a repeated start from listing the same leaves twice.
  DoorList.clear();
  for (engine::SceneObject* leaf : object().Children()) DoorList.emplace_back(leaf);
}

bool DoorController::Reacts(const engine::Collider& other) const {
  const GlobalManager* global = GlobalManager::GetInstance();
  // Without a GlobalManager the door ignores everyone, and IsActivated is false by default, so a
  // door has to be switched on before it reacts.
  return global && global->AutoOpenDoorFunc && IsActivated && other.object().tag == "Actor";
}

void DoorController::RestartDelay() {
  // The total is set again each time because EventCallback may have replaced it with the length of
  // a sound.
  fTotlaTime = fDelayCloseTime;
  fCurrentTime = 0;
}

void DoorController::OnTriggerEnter(engine::Collider& other) {
  if (!Reacts(other)) return;
  if (CurrentStatus == DoorStatus_Closed) {
    // This also sends the open event, so the rooms are joined at the start of the opening and not
    // at the end of its sound.
    EnableObstruction(false);
    CurrentStatus = DoorStatus_Opening;
    PlayOpenDoorSound();
    // Without a sound there is no end of it to wait for.
    if (!IsPlayingOpen) CurrentStatus = DoorStatus_Opened;
  } else if (CurrentStatus == DoorStatus_ReadyClosed) {
    // Someone entering during the countdown makes it start again from zero.
    RestartDelay();
  }
}

void DoorController::OnTriggerExit(engine::Collider& other) {
  if (!Reacts(other)) return;
  if (CurrentStatus == DoorStatus_Opening || CurrentStatus == DoorStatus_Opened ||
      CurrentStatus == DoorStatus_ReadyClosed) {
    RestartDelay();
    // The leaves go to the closed layer at once, but the close event waits for OnFrame, so the
    // rooms stay joined during the delay.
    EnableObstruction(true);
    CurrentStatus = DoorStatus_ReadyClosed;
  }
}

void DoorController::OnFrame() {
  if (CurrentStatus != DoorStatus_ReadyClosed) return;
  fCurrentTime += engine::DeltaTime();
  // The door closes on the frame where the count reaches the total. With a delay of 1 and frames
  // of 0.25 seconds, that is the fourth frame.
  if (fTotlaTime > fCurrentTime) return;
  // The sound has to be started before the status is chosen below, since IsPlayingClose tells
  // whether there will be an end notice to finish Closing.
  PlayCloseDoorSound();
  SendCloseDoor();
  CurrentStatus = IsPlayingClose ? DoorStatus_Closing : DoorStatus_Closed;
}

void DoorController::EnableObstruction(bool bFlag) {
  const int layer = engine::LayerIndex(bFlag ? "ClosedDoor" : "OpenedDoor");
  for (const auto& leaf : DoorList) {
    // A negative layer index leaves the leaves on the layer they have.
    if (leaf && layer >= 0) leaf->layer = layer;
  }
  // Only opening is announced here. Closing is announced by OnFrame once the delay has run out, so
  // a caller that passes false must not send the open event again.
  if (!bFlag) SendOpenDoor();
}

void DoorController::SendOpenDoor() {
  RoomEvent event(RoomEvent::EVENT_ID_ROOM_OPEN_DOOR);
  event.myCustomEventVar1 = DoorIndex;
  Dispatch(event);
}

void DoorController::SendCloseDoor() {
  RoomEvent event(RoomEvent::EVENT_ID_ROOM_CLOSE_DOOR);
  event.myCustomEventVar1 = DoorIndex;
  Dispatch(event);
}

// InDoorGo keeps its earlier value when there is no listener or no leaf lies in the listener's
// room. If several leaves match, the last one wins.
void DoorController::ProcessDoorDir() {
  const GameMgr* level = GameMgr::GetInstance();
  const Player* listener = level && level->Player ? level->Player->Get<Player>() : nullptr;
  if (!listener) return;
  for (const auto& leaf : DoorList) {
    const auto* side = leaf ? leaf->Get<RoomSoundSource>() : nullptr;
    if (side && side->CurrentRoomIndex == listener->GetPlayerRoomIndex()) InDoorGo = leaf;
  }
}

std::uint32_t DoorController::PostDoorSound(const engine::SoundId& event) {
  // The leaf is picked anew for every sound, because the listener may have changed room since the
  // last one.
  ProcessDoorDir();
  engine::SceneObject* where = InDoorGo ? InDoorGo.Get() : &object();
  return engine::Audio::Get().PostEvent(event, where, {this, &DoorController::EventCallback});
}

void DoorController::PlayOpenDoorSound() {
  if (IsPlayingOpen || !OpenDoorEvent) return;
  uOpenPlayingID = PostDoorSound(OpenDoorEvent);
  // An ID of 0 means nothing plays. The flag then stays false, which OnTriggerEnter reads as leave
  // to go straight to Opened.
  IsPlayingOpen = uOpenPlayingID != 0;
}

void DoorController::PlayCloseDoorSound() {
  if (IsPlayingClose || !CloseDoorEvent) return;
  uClosePlayingID = PostDoorSound(CloseDoorEvent);
  IsPlayingClose = uClosePlayingID != 0;
}

void DoorController::EventCallback(const engine::SoundNotice& info) {
  if (info.kind == engine::SoundNotice::Kind::Duration) {
    // The length of the sound becomes the closing delay, in seconds: 3000 milliseconds give 3. It
    // holds until the next RestartDelay.
    fTotlaTime = info.milliseconds / 1000;
    return;
  }
  // The ID is compared so that a notice from an earlier sound changes nothing. The check against 0
  // is needed because 0 stands for no sound.
  if (info.playing_id == uOpenPlayingID && uOpenPlayingID != 0) {
    IsPlayingOpen = false;
    uOpenPlayingID = 0;
    // An actor may have left while the opening sound was still playing. Going back to Opened would
    // then stop the countdown in OnFrame and leave the door open.
    if (CurrentStatus != DoorStatus_ReadyClosed) CurrentStatus = DoorStatus_Opened;
  } else if (info.playing_id == uClosePlayingID && uClosePlayingID != 0) {
    IsPlayingClose = false;
    uClosePlayingID = 0;
    CurrentStatus = DoorStatus_Closed;
  }
}

// Turns the door to a fixed local z angle over two seconds, keeping x and y. Status, layers and
// events are left as they are, so this moves the door without opening the way.
void DoorController::OpenDoor() {
  const engine::Vec3 angles = object().LocalEuler();
  engine::Tween::RotateTo(&object(), {angles.x, angles.y, 90}, {.seconds = 2, .local = true});
}

void DoorController::CloseDoor() {
  const engine::Vec3 angles = object().LocalEuler();
  engine::Tween::RotateTo(&object(), {angles.x, angles.y, -90}, {.seconds = 2, .local = true});
}

}  // namespace game
