#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Music that plays in one room while the listener is there and the story runs. It sits beside the room's trigger.
class DLCRoomMusicController final : public engine::Component {
 public:
  static void Describe(engine::Type<DLCRoomMusicController>& type);

  void PlayAmbEvent();
  void ToStopAmbEvent();
  /// Stops every room's music shortly after the listener has left this room.
  engine::Routine StopAmbEvent();

  std::string PlayAMBEvent, StopAMBEvent;
  bool IsPlaying = false;
};

}  // namespace game
