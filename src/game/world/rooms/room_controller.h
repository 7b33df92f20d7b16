#pragma once

#include "engine/scene/component.h"

namespace game {

/// One room of a level. Its object also carries the room's acoustics.
class RoomController final : public engine::Component {
 public:
  static void Describe(engine::Type<RoomController>& type);

  void SetRoomVisible(bool visible);

  int RoomIndex = 0;
  /// Shown while the room is within earshot.
  engine::Ref<engine::SceneObject> RoomMapGo;
};

/// Marks a place for whoever lays out a scene; it does nothing in the game.
class PositionPlaceholder final : public engine::Component {
 public:
  static void Describe(engine::Type<PositionPlaceholder>& type);

  engine::Color color{1, 0, 0, 1};
};

}  // namespace game
