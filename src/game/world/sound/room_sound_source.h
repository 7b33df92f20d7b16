#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace game {

/// Something that stands in a room and whose sound is muted when that room is out of the listener's earshot.
class RoomSoundSource : public engine::Component {
 public:
  static void Describe(engine::Type<RoomSoundSource>& type);

  virtual bool IsConnectedWithPlayer() const;
  /// Mutes or unmutes the sound that is playing, by where the listener is now.
  void RefreshSoundEventMute();

  /// -1 in no room.
  int CurrentRoomIndex = -1;
  bool IsPlayingSound = false;
  bool Mute = false;
  std::string eventSubName;
  std::uint32_t PlayingID = 0;
};

/// A plain emitter that belongs to a room, such as one side of a door.
class Sounder final : public RoomSoundSource {
 public:
  static void Describe(engine::Type<Sounder>& type);
};

}  // namespace game
