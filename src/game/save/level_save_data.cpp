/*
 * Builds and edits the saved progress of one level in memory; nothing here touches the file. The
 * setters check their index against the fixed counts, while the clearing methods fill the arrays
 * from end to end, so entries beyond those counts can be reset but not set one by one.
 */
#include "game/save/level_save_data.h"

#include "engine/core/log.h"

namespace game {

void KestrumLevelSaveData::Describe(engine::Type<KestrumLevelSaveData>& type) {
  type.Field("LevelID", &KestrumLevelSaveData::LevelID)
      .Field("IsLevelFrontFinished", &KestrumLevelSaveData::IsLevelFrontFinished)
      .Field("IsLevelFinished", &KestrumLevelSaveData::IsLevelFinished)
      .Field("IsLevelEstimationFinished", &KestrumLevelSaveData::IsLevelEstimationFinished)
      .Field("AnswerInfo", &KestrumLevelSaveData::AnswerInfo)
      .Field("ActorInfo", &KestrumLevelSaveData::ActorInfo)
      .Field("WrongResultCnt", &KestrumLevelSaveData::WrongResultCnt)
      .Field("TestSerial", &KestrumLevelSaveData::TestSerial);
}

// The fill comes before any reading, and a shorter stored list leaves the remaining entries
// untouched: with 5 actors in the file, entries 5 to 19 stay -1, not 0, which would be a key
// index.
KestrumLevelSaveData::KestrumLevelSaveData(int level) : LevelID(level) { ActorInfo.fill(-1); }

// An index outside 0 to 9 is dropped without a log line.
void KestrumLevelSaveData::SetAnswerInfo(int index, const std::string& answer) {
  if (index >= 0 && index < kAnswerCount) AnswerInfo[static_cast<std::size_t>(index)] = answer;
}

void KestrumLevelSaveData::LevelDataChangeActor(int actor, int key) {
  if (actor < 0 || actor >= kActorCount) {
    engine::LogWarning("[GameSave]GameSaveChangeActor nActorIndex is out of array range");
    return;
  }
  ActorInfo[static_cast<std::size_t>(actor)] = key;
}

void KestrumLevelSaveData::AddWrongResultCnt() { ++WrongResultCnt; }

void KestrumLevelSaveData::RemoveAnswer() { AnswerInfo.fill(""); }

// Uses the constructor's -1, so a cleared actor equals one never named.
void KestrumLevelSaveData::RemoveNameData() { ActorInfo.fill(-1); }

void KestrumLevelSaveData::CloneLevelSaveData(const KestrumLevelSaveData& source) {
  LevelID = source.LevelID;
  IsLevelFrontFinished = source.IsLevelFrontFinished;
  IsLevelFinished = source.IsLevelFinished;
  IsLevelEstimationFinished = source.IsLevelEstimationFinished;
  ActorInfo = source.ActorInfo;
  AnswerInfo = source.AnswerInfo;
  WrongResultCnt = source.WrongResultCnt;
}

}  // namespace game
