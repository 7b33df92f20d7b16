#pragma once

#include <string>

#include "engine/scene/type.h"
#include "game/save/stored_array.h"

namespace game {

/// The saved progress of one level, base game and DLC alike.
struct KestrumLevelSaveData {
  static constexpr int kAnswerCount = 10;
  static constexpr int kActorCount = 20;

  static void Describe(engine::Type<KestrumLevelSaveData>& type);
  KestrumLevelSaveData() : KestrumLevelSaveData(0) {}
  explicit KestrumLevelSaveData(int level);

  void SetAnswerInfo(int index, const std::string& answer);
  void LevelDataChangeActor(int actor, int key);
  void AddWrongResultCnt();
  void ClearWrongResult() { WrongResultCnt = 0; }
  int GetWrongResult() const { return WrongResultCnt; }
  void RemoveAnswer();
  void RemoveNameData();
  /// Copies everything but TestSerial, with the entries past the fixed sizes that a file may hold.
  void CloneLevelSaveData(const KestrumLevelSaveData& source);

  int LevelID = 0;
  /// The level has been started.
  bool IsLevelFrontFinished = false;
  bool IsLevelFinished = false;
  /// The video after the level has been watched.
  bool IsLevelEstimationFinished = false;
  /// Empty when unanswered, a key index for one name, or a '1' or '0' for each name.
  StoredArray<std::string, kAnswerCount> AnswerInfo;
  /// The key index given to each actor, or -1.
  StoredArray<int, kActorCount> ActorInfo;
  int WrongResultCnt = 0;
  bool TestSerial = false;
};

}  // namespace game
