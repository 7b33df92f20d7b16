#pragma once

#include <vector>

#include "engine/audio/sound_room.h"
#include "engine/scene/component.h"

namespace game {

/// Marks the hub's first-person player, whose spatial-audio rooms the room triggers move it between.
// TODO: the hub's first-person mode; the room triggers need only these fields.
class PlayerInRoom final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayerInRoom>& type) {
    type.Field("CurrentRoomIndex", &PlayerInRoom::CurrentRoomIndex).Field("RoomList", &PlayerInRoom::RoomList);
  }

  int CurrentRoomIndex = -1;
  std::vector<engine::Ref<engine::SoundRoom>> RoomList;
};

}  // namespace game
