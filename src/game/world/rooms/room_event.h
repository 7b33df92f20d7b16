#pragma once

#include "game/framework/events/events.h"

namespace game {

/// Doors opening and closing, the listener changing room, and the singer's cues.
class RoomEvent final : public CustomEvent {
 public:
  using CustomEvent::CustomEvent;

  static constexpr const char* EVENT_ID_ROOM_OPEN_DOOR = "EVENT_ID_ROOM_OPEN_DOOR";
  static constexpr const char* EVENT_ID_ROOM_CLOSE_DOOR = "EVENT_ID_ROOM_CLOSE_DOOR";
  static constexpr const char* EVENT_ID_ROOM_PLAYER_ENTER = "EVENT_ID_ROOM_PLAYER_ENTER";
  static constexpr const char* EVENT_ID_ROOM_VESSA_START_TO_SING = "EVENT_ID_ROOM_VESSA_START_TO_SING";
  static constexpr const char* EVENT_ID_ROOM_VESSA_STOP_SINGING = "EVENT_ID_ROOM_VESSA_STOP_SINGING";

  /// The door's index, in the door events.
  int myCustomEventVar1 = 0;
};

}  // namespace game
