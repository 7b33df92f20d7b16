/*
 * Keeps the matrix of connected rooms and applies it to both sound and sight. A door's event
 * reaches FollowDoor, which finds the door by its index, writes the connection, switches the sound
 * portals between the two rooms and then refreshes which rooms are shown. Start-up numbers the
 * doors and resets the matrix before anything can be looked up by them. Other classes reach the
 * manager through GetInstance, which OnWake fills.
 */
#include "game/world/rooms/room_manager.h"

#include "engine/audio/sound_room.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/door_controller.h"
#include "game/world/rooms/room_event.h"

namespace game {
namespace {

// Accepts 0 to 14. The index -1, used for being in no room, is turned away here before it can
// reach the matrix.
bool IsRoom(int index) { return index >= 0 && index < RoomManager::RoomCount; }

}  // namespace

void RoomManager::Describe(engine::Type<RoomManager>& type) {
  type.Field("DoorList", &RoomManager::DoorList)
      .Field("RoomList", &RoomManager::RoomList)
      .Field("PortalsRootGo", &RoomManager::PortalsRootGo)
      .Method("OnOpenDoor", &RoomManager::OnOpenDoor)
      .Method("OnCloseDoor", &RoomManager::OnCloseDoor)
      .Method("RefreshRoomCover", &RoomManager::RefreshRoomCover)
      .Method("MakeDoorsClosed", &RoomManager::MakeDoorsClosed);
}

RoomManager* RoomManager::GetInstance() { return engine::Published<RoomManager>().Get(); }

void RoomManager::OnWake() { engine::Published<RoomManager>() = this; }

// InitEvents is called from here and from OnStart, so that a missing EventManager at the first
// call gets a second chance. Inited keeps the handlers from being added twice.
void RoomManager::OnEnable() { InitEvents(); }

void RoomManager::OnStart() {
  InitDoorIndex();
  InitRoomConnect();
  InitPortalOccValues();
  InitEvents();
}

void RoomManager::InitDoorIndex() {
  for (std::size_t i = 0; i < DoorList.size(); ++i) {
    // A door's index is its place in DoorList. Door events carry this number, so the doors have to
    // be numbered before FollowDoor can tell them apart.
    if (DoorList[i]) DoorList[i]->DoorIndex = static_cast<int>(i);
  }
}

void RoomManager::InitRoomConnect() {
  for (int i = 0; i < RoomCount; ++i) {
    // Each room is connected with itself, which is what keeps the listener's own room visible in
    // RefreshRoomCover.
    for (int j = 0; j < RoomCount; ++j) RoomConnect[i][j] = i == j ? 1 : 0;
  }
  // Every doorway starts shut; the doors open them.
  for (engine::SoundPortal* portal : Portals()) portal->SetEnabled(false);
  RefreshRoomCover();
}

void RoomManager::InitPortalOccValues() {
  if (!PortalsRootGo) return;
  for (engine::SceneObject* child : PortalsRootGo->Children()) {
    // Portals are keyed by object name, so of two with the same name the later one stays.
    if (auto* portal = child->Get<PortalController>()) PortalOccDic[child->name] = portal;
  }
}

void RoomManager::InitEvents() {
  if (Inited || !EventManager::GetInstance()) return;
  Inited = true;
  Listen(*this, RoomEvent::EVENT_ID_ROOM_CLOSE_DOOR, "OnCloseDoor");
  Listen(*this, RoomEvent::EVENT_ID_ROOM_OPEN_DOOR, "OnOpenDoor");
}

bool RoomManager::IsRoomConnected(int roomX, int roomY) const {
  if (!IsRoom(roomX) || !IsRoom(roomY)) return false;
  return RoomConnect[roomX][roomY] >= 1 || RoomConnect[roomY][roomX] >= 1;
}

void RoomManager::SetRoomConnected(int roomX, int roomY) { SetConnection(roomX, roomY, true); }

void RoomManager::SetRoomUnconnected(int roomX, int roomY) { SetConnection(roomX, roomY, false); }

std::vector<engine::SoundPortal*> RoomManager::Portals() const {
  // Inactive objects are included so that portals under a hidden parent follow the matrix too.
  return PortalsRootGo ? PortalsRootGo->GetAllBelow<engine::SoundPortal>(engine::Inactive::Include)
                       : std::vector<engine::SoundPortal*>{};
}

engine::SoundRoom* RoomManager::SoundRoomOf(int room) const {
  // The bound is the length of RoomList and not RoomCount, because the list may be shorter than
  // the matrix.
  if (room < 0 || room >= static_cast<int>(RoomList.size()) || !RoomList[room]) return nullptr;
  return RoomList[room]->object().Get<engine::SoundRoom>();
}

void RoomManager::SetConnection(int roomX, int roomY, bool connected) {
  if (!IsRoom(roomX) || !IsRoom(roomY)) return;
  // Both halves are written together to keep the matrix symmetric. This happens even when a room
  // has no sound, in which case only the portal step below is left out.
  RoomConnect[roomX][roomY] = RoomConnect[roomY][roomX] = connected ? 1 : 0;
  // What the listener hears through a doorway follows the matrix.
  const engine::SoundRoom* one = SoundRoomOf(roomX);
  const engine::SoundRoom* other = SoundRoomOf(roomY);
  if (!one || !other) return;
  for (engine::SoundPortal* portal : Portals()) {
    if (portal->Joins(one, other)) portal->SetEnabled(connected);
  }
}

// Only direct connections count. With the listener in room 3 and the doors 3-4 and 4-5 open, rooms
// 3 and 4 are shown and 5 is hidden. Nothing changes in an ending level or while the listener is
// in no room.
void RoomManager::RefreshRoomCover() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level || level->IsEndingLevel()) return;
  const Player* listener = level->Player ? level->Player->Get<Player>() : nullptr;
  if (!listener || listener->GetPlayerRoomIndex() < 0) return;
  for (const auto& room : RoomList) {
    if (room) room->SetRoomVisible(IsRoomConnected(listener->GetPlayerRoomIndex(), room->RoomIndex));
  }
}

void RoomManager::FollowDoor(int door_index, bool open) {
  const GlobalManager* global = GlobalManager::GetInstance();
  // A missing GlobalManager counts as permission here; only a present one with the option off
  // stops the rooms from following the doors.
  if (global && !global->DoorOpenCoverFunc) return;
  for (const auto& door : DoorList) {
    if (!door || door->DoorIndex != door_index) continue;
    SetConnection(door->ConnectRoomXIndex, door->ConnectRoomYIndex, open);
    // The connection has to be written first, as the refresh reads the matrix.
    RefreshRoomCover();
    return;
  }
}

void RoomManager::OnOpenDoor(const RoomEvent& event) { FollowDoor(event.myCustomEventVar1, true); }

void RoomManager::OnCloseDoor(const RoomEvent& event) { FollowDoor(event.myCustomEventVar1, false); }

void RoomManager::MakeDoorsClosed() {
  for (const auto& door : DoorList) {
    if (!door) continue;
    door->EnableObstruction(true);
    // Closing the obstruction sends no event, so the rooms are disconnected directly. This also
    // works when DoorOpenCoverFunc is off.
    SetRoomUnconnected(door->ConnectRoomXIndex, door->ConnectRoomYIndex);
  }
  // One refresh after the loop covers all the doors.
  RefreshRoomCover();
}

}  // namespace game
