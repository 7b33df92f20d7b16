#pragma once

#include <string>
#include <vector>

#include "engine/scene/type.h"

namespace game {

/// A stretch of story time, in seconds.
struct TimeBlock {
  static void Describe(engine::Type<TimeBlock>& type);
  friend bool operator==(const TimeBlock&, const TimeBlock&) = default;

  float TimeOfStarting = 0;
  float TimeOfEnding = 0;
};
using PlayerTimeData = TimeBlock;
using ActorVoiceTimeData = TimeBlock;

/// When the listener stood in one room. The room is the group's place in its list; RoomIndex is stored as 0.
struct PlayerInRoomGroup {
  static void Describe(engine::Type<PlayerInRoomGroup>& type);

  int RoomIndex = 0;
  std::vector<PlayerTimeData> LstPlayerTimeData;
};

/// When one actor spoke in one room.
struct ActorInDistributeGroup {
  static void Describe(engine::Type<ActorInDistributeGroup>& type);

  int ActorIndex = 0;
  int RoomIndex = 0;
  std::vector<ActorVoiceTimeData> LstAcVoiceTimeData;
};

/// The stored listening coverage of one level.
struct PlayerCollectVoiceData {
  static void Describe(engine::Type<PlayerCollectVoiceData>& type);
  /// Where the record is stored.
  static std::string FilePath();

  /// Makes it a fresh record.
  void InitCollectVoiceData();
  /// Replaces the stored record with this one.
  bool WriteToFile() const;

  int LevelID = -1;
  std::vector<PlayerInRoomGroup> ArrayPlayerInRoomGroup;
  std::vector<ActorInDistributeGroup> LstNpcVoiceRoomDataCollection;
};

}  // namespace game
