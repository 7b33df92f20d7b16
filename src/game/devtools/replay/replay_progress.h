#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/devtools/replay/replay_entity.h"

namespace game {

class ReplayObject;
class ReplayParentObject;

/// The header of a recording: which objects were recorded, and for how long.
class ReplayProgress {
 public:
  /// The "$type" names that header files carry; no other is accepted.
  static constexpr std::string_view kProgressType = "ReplayProgress";
  static constexpr std::string_view kEntityType = "ReplayEntity";
  static constexpr std::string_view kPlayerEntityType = "ReplayPlayerEntity";
  static constexpr std::string_view kDictionaryType = "ReplayEntityDictionary";

  /// Empties the lists and zeroes the counts, so that a new recording starts from nothing.
  void ResetReplayProgress();
  ReplayEntity& AddNewReplayEntity(ReplayObject& member);
  ReplayEntity& AddNewReplayParentEntity(ReplayParentObject& group, int parentIndex);
  static std::unique_ptr<ReplayEntity> CreateNewReplayEntity(ReplayEntityType type);
  /// Every entity's line for this tick, in registration order; entities that did not change give none.
  std::vector<std::string> InsertEntityNewState(int tick);
  /// Queues a state line on its entity and returns its tick, or -1 for an unknown or skipped entity.
  /// Nothing when the line cannot be read at all.
  std::optional<int> ParsingStateData(std::string_view line);

  /// One line of JSON; every object in it names its type first.
  std::string ToJson() const;
  /// Nothing, with an error in the log, for text that is not a well-formed header.
  static std::optional<ReplayProgress> FromJson(std::string_view text);

  std::string replaySystemVersion;
  std::vector<std::unique_ptr<ReplayEntity>> allEntity;
  std::string audioURL;
  float mPerRecordInterval = 0.033f;
  int mMaxTimePosition = 0;
  std::int64_t mTotalSaveDatalineCount = 0;
  /// Filled by the player; points into allEntity.
  std::map<int, ReplayEntity*> allEntityDic;
};

}  // namespace game
