/*
 * Lets a room's map object be shown or hidden by RoomManager, which decides by the room's
 * RoomIndex.
 */
#include "game/world/rooms/room_controller.h"

namespace game {

void RoomController::Describe(engine::Type<RoomController>& type) {
  type.Field("RoomIndex", &RoomController::RoomIndex)
      .Field("RoomMapGo", &RoomController::RoomMapGo)
      .Method("SetRoomVisible", &RoomController::SetRoomVisible);
}

void RoomController::SetRoomVisible(bool visible) { engine::SetActive(RoomMapGo.Get(), visible); }

// Only the colour is described, as the type has no behaviour.
void PositionPlaceholder::Describe(engine::Type<PositionPlaceholder>& type) {
  type.Field("color", &PositionPlaceholder::color);
}

}  // namespace game
