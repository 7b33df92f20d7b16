#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// The volume of a room: it gives whatever stays inside the room's index and its acoustics.
class RoomTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<RoomTrigger>& type);

  int RoomIndex = 0;
  /// Names the ambience that plays when the listener enters.
  std::string RoomToneFlag;
};

}  // namespace game
