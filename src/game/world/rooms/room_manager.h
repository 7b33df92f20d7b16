#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/world/rooms/portal_controller.h"
#include "game/world/rooms/room_controller.h"

namespace engine {
class SoundPortal;
class SoundRoom;
}  // namespace engine

namespace game {

class DoorController;
class RoomEvent;

/// A level's rooms and doors, and which rooms can be heard from which.
class RoomManager final : public engine::Component {
 public:
  static constexpr int RoomCount = 15;

  static void Describe(engine::Type<RoomManager>& type);
  /// Null outside level scenes.
  static RoomManager* GetInstance();

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;

  /// False for an index that names no room.
  bool IsRoomConnected(int roomX, int roomY) const;
  void SetRoomConnected(int roomX, int roomY);
  void SetRoomUnconnected(int roomX, int roomY);
  /// Lights the rooms within the listener's earshot.
  void RefreshRoomCover();
  /// Disconnects the rooms of every door, whatever the doors themselves are doing.
  void MakeDoorsClosed();
  /// The sound of a room by its index; null for an index that names no room.
  engine::SoundRoom* SoundRoomOf(int room) const;

  void OnOpenDoor(const RoomEvent& event);
  void OnCloseDoor(const RoomEvent& event);

  void InitDoorIndex();
  void InitRoomConnect();
  void InitPortalOccValues();
  void InitEvents();

  /// Symmetric; 1 or more means connected. An index outside it names no room, so it is connected with nothing.
  std::array<std::array<int, RoomCount>, RoomCount> RoomConnect{};
  std::vector<engine::Ref<DoorController>> DoorList;
  /// By room index.
  std::vector<engine::Ref<RoomController>> RoomList;
  engine::Ref<engine::SceneObject> PortalsRootGo;
  /// By the name of the portal's object.
  std::map<std::string, engine::Ref<PortalController>, std::less<>> PortalOccDic;

 private:
  void SetConnection(int roomX, int roomY, bool connected);
  /// The sound doorways, each of which is open while the two rooms it joins are connected.
  std::vector<engine::SoundPortal*> Portals() const;
  void FollowDoor(int door_index, bool open);

  bool Inited = false;
};

}  // namespace game
