/*
 * Keeps the main save record and moves base-game progress between the stored level array and a
 * working copy. Loading a slot copies it into m_currentSave and notes its number in m_currentSlot;
 * SaveCurrentLevelDataToArray copies it back, which has to happen before the record is turned into
 * JSON. DLC progress has no working copy: those branches look up the entry for the facade's
 * current DLC and edit it in place. Some DLC paths call back into the facade, which writes this
 * same record to the file while a method here is still running.
 */
#include "game/save/game_save_data.h"

#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "engine/scene/scenes.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"

namespace game {

namespace {

// Highest value that GetCurrentLevelSave and GotoNextLevel leave in CurrentLevelID, although the
// array has six slots, 0 to 5. It is also the slot that takes over level 3 in the mainland
// edition.
constexpr int kFinalLevel = 4;
constexpr int kMainlandFerryLevel = 3;
constexpr std::string_view kMainlandLastScene = "Level05Observatory";

GameSaveManager* Facade() { return GameSaveManager::Instance(); }

std::uint32_t FacadeDlcId() {
  const GameSaveManager* save = Facade();
  return save ? save->GetCurrentDlcID() : 0;
}

bool InRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace

void TheLastQuestion::ResetLastQuestionData() {
  ChooseAshtray = false;
  IsLodger = false;
  IsDetective = false;
  IsOtherActor = false;
  ChooseMedicine = false;
}

// m_currentSave, m_currentSlot and m_lastQuestion are not listed, so they are not part of the
// stored form. Progress in the working copy is therefore missing from ToJson until
// SaveCurrentLevelDataToArray has run.
void KestrumGameSaveData::Describe(engine::Type<KestrumGameSaveData>& type) {
  type.Field("IsPlayerFirstSetting", &KestrumGameSaveData::IsPlayerFirstSetting)
      .Field("Language", &KestrumGameSaveData::Language)
      .Field("Controller", &KestrumGameSaveData::Controller)
      .Field("SoundVolumn", &KestrumGameSaveData::SoundVolumn)
      .Field("SoundDTS", &KestrumGameSaveData::SoundDTS)
      .Field("testSerialize", &KestrumGameSaveData::testSerialize)
      .Field("CurrentLevelID", &KestrumGameSaveData::CurrentLevelID)
      .Field("IsGameFinished", &KestrumGameSaveData::IsGameFinished)
      .Field("OpenLevelChoose", &KestrumGameSaveData::OpenLevelChoose)
      .Field("IsGuideFinished", &KestrumGameSaveData::IsGuideFinished)
      .Field("ArrayLevelSave", &KestrumGameSaveData::ArrayLevelSave)
      .Field("ArrayAllLevelAllRooms", &KestrumGameSaveData::ArrayAllLevelAllRooms)
      .Field("TutorialFinishedCounts", &KestrumGameSaveData::TutorialFinishedCounts)
      .Field("NeedShowMovieSkip", &KestrumGameSaveData::NeedShowMovieSkip)
      .Field("NeedShowDlcMovieSkip", &KestrumGameSaveData::NeedShowDlcMovieSkip)
      .Field("testLst", &KestrumGameSaveData::testLst)
      .Field("DLCTotalInfoIns", &KestrumGameSaveData::DLCTotalInfoIns);
}

// The room strings start as "none" and not as empty text, because an empty string means a level
// that was counted and has no rooms.
KestrumGameSaveData::KestrumGameSaveData() {
  ResetLevels();
  ArrayAllLevelAllRooms.fill(std::string(LevelNoRoomInfo));
}

// The result has no working copy yet: m_currentSlot is still -1, so SetCurrentSaveData has to
// follow before a base level can be played and saved.
std::optional<KestrumGameSaveData> KestrumGameSaveData::FromJson(std::string_view text, std::string& error) {
  const std::optional<engine::Value> value = engine::ParseJson(text, &error);
  if (!value) return std::nullopt;
  if (!value->IsRecord()) {
    error = "the text is not a JSON object";
    return std::nullopt;
  }
  KestrumGameSaveData record;
  engine::FromValue(*value, record);
  return record;
}

std::string KestrumGameSaveData::ToJson() const { return engine::WriteJson(engine::ToValue(*this)); }

// The pointer leads into the DLC list, so it is looked up on each call and should not be kept
// across anything that may add entries.
DlcInstance* KestrumGameSaveData::CurrentDlcInstance() { return DLCTotalInfoIns.GetDlcInstance(FacadeDlcId()); }

// Not a plain getter. It can lower CurrentLevelID, for instance from 5 to 4, and in the mainland
// edition it can replace the working copy with slot 4. Lowering the ID leaves m_currentSlot alone,
// so a copy loaded from slot 5 still goes back to slot 5.
KestrumLevelSaveData* KestrumGameSaveData::GetCurrentLevelSave() {
  if (GlobalManager::IsDlcGame()) return DLCTotalInfoIns.GetDlcLevelSaveData();
  if (CurrentLevelID > kFinalLevel) CurrentLevelID = kFinalLevel;
  // The mainland edition keeps the third level in the fourth slot. The slot is copied, so that switching to another
  // level later cannot overwrite it with that level's progress.
  if (IsMainlandEdition() && m_currentSave.LevelID == kMainlandFerryLevel) LoadWorkingCopy(kFinalLevel);
  return &m_currentSave;
}

// For the slot being played, changes made through this pointer are overwritten by the next
// SaveCurrentLevelDataToArray; edit the working copy as well, as RemoveNameAnswerData does.
KestrumLevelSaveData* KestrumGameSaveData::GetOriginalLevelSaveData(int n) {
  return InRange(n, MaxCountsOfLevel) ? &ArrayLevelSave[static_cast<std::size_t>(n)] : nullptr;
}

// Returns true on each path, even after resetting a bad ID: a stored 7 is logged, becomes -1 and
// loads nothing.
bool KestrumGameSaveData::SetCurrentSaveData() {
  if (InRange(CurrentLevelID, MaxCountsOfLevel)) {
    LoadWorkingCopy(CurrentLevelID);
  } else if (CurrentLevelID != -1) {
    // A damaged file: no level is current, as before the first game, and the working copy stays out of the array.
    engine::LogWarning("[GameSave]SetCurrentSaveData CurrentLevelID {} is out of range; no level is current",
                       CurrentLevelID);
    CurrentLevelID = -1;
  }
  return true;
}

// The slot must already be in range; nothing is checked here. Whatever the working copy held is
// dropped, so progress worth keeping has to be copied back first.
void KestrumGameSaveData::LoadWorkingCopy(int slot) {
  KestrumLevelSaveData& stored = ArrayLevelSave[static_cast<std::size_t>(slot)];
  // Stamped before the copy, so the record carries its own index whatever number the file gave it.
  stored.LevelID = slot;
  m_currentSave.CloneLevelSaveData(stored);
  m_currentSlot = slot;
}

void KestrumGameSaveData::SaveCurrentLevelDataToArray() {
  if (IsMainlandEdition() && m_currentSave.LevelID == kMainlandFerryLevel &&
      engine::Scenes().ActiveName() == kMainlandLastScene) {
    // Both values move together. With the ID alone changed, the assignment from m_currentSlot
    // below would turn it back to 3 and the progress would land in slot 3.
    m_currentSave.LevelID = kFinalLevel;
    m_currentSlot = kFinalLevel;
  }
  // Only into the record that the copy was taken from: a copy that none was loaded into overwrites nothing.
  if (!InRange(m_currentSlot, MaxCountsOfLevel)) return;
  m_currentSave.LevelID = m_currentSlot;
  ArrayLevelSave[static_cast<std::size_t>(m_currentSlot)].CloneLevelSaveData(m_currentSave);
}

// The old working copy is not copied back here; the caller does that when it holds unsaved
// progress. In a DLC, SetDlcLevelID stores the choice and writes the file, while SetCurLevel notes
// it for this run.
void KestrumGameSaveData::SwitchCurrentLevelSave(int n) {
  if (GlobalManager::IsDlcGame()) {
    if (GameSaveManager* save = Facade()) save->SetDlcLevelID(n);
    if (DlcInstance* entry = CurrentDlcInstance()) entry->SetCurLevel(n);
    return;
  }
  if (!InRange(n, MaxCountsOfLevel)) return;
  CurrentLevelID = n;
  LoadWorkingCopy(n);
}

// In the base game the next level starts afresh, unlike with SwitchCurrentLevelSave, which loads
// what its slot holds. From ID 4, next is 5: slot 5 is rebuilt and becomes the working copy, while
// CurrentLevelID stays 4.
void KestrumGameSaveData::GotoNextLevel() {
  const int next = CurrentLevelID + 1;
  if (GlobalManager::IsDlcGame()) {
    GameSaveManager* save = Facade();
    DlcInstance* entry = CurrentDlcInstance();
    if (!save || !entry || next >= static_cast<int>(entry->LstDlcLevelData.size())) return;
    // Read out before the facade calls, so that nothing below depends on the entry pointer staying
    // valid.
    const std::uint32_t id = entry->DLCID;
    save->SetDlcGame(true);
    save->SetCurrentDlcID(id);
    save->SetDlcLevelID(next);
    DLCTotalInfoIns.UpdateDlcInsLevel(id, next);
    return;
  }
  if (next < MaxCountsOfLevel) {
    m_currentSave = KestrumLevelSaveData(next);
    ArrayLevelSave[static_cast<std::size_t>(next)].CloneLevelSaveData(m_currentSave);
    m_currentSlot = next;
    CurrentLevelID = std::min(next, kFinalLevel);
  } else {
    NeedShowMovieSkip = true;
  }
}

// -1 is the value of a new record. In the base game, selecting level 0 also sets m_currentSlot,
// and from then on writes copy the working copy back.
void KestrumGameSaveData::CheckFirstRun() {
  if (CurrentLevelID == -1) SwitchCurrentLevelSave(0);
}

void KestrumGameSaveData::NewGame() {
  if (GlobalManager::IsDlcGame()) {
    NewDlcGame();
  } else {
    NewBaseGame();
  }
  IsGameFinished = false;
}

// Settings, room marks, tutorial count, OpenLevelChoose and DLC progress survive. The working copy
// is replaced along with the array, or the next write would put the old game's progress back into
// its slot.
void KestrumGameSaveData::NewBaseGame() {
  engine::LogInfo("[GameSaveDefine]NoDlcGame newgame");
  CurrentLevelID = 0;
  m_currentSave = KestrumLevelSaveData(0);
  ResetLevels();
  ArrayLevelSave[0].CloneLevelSaveData(m_currentSave);
  m_currentSlot = 0;
  NeedShowMovieSkip = false;
  // Clears the two answered flags too, which ResetLastQuestion would keep.
  CreateLastQuestion();
  engine::LogInfo("[GameSaveDefine]NoDlcGame newgame over");
}

void KestrumGameSaveData::NewDlcGame() {
  engine::LogInfo("[GameSaveDefine]IsDlcGame newgame");
  const std::uint32_t id = FacadeDlcId();
  // An existing entry is restarted in place and keeps its finished flag. Its flow index also
  // stays, except in the second set, where InitSecondDlcSpData clears it.
  if (DlcInstance* entry = DLCTotalInfoIns.GetDlcInstance(id)) {
    engine::LogInfo("[GameSaveDefine]IsDlcGame newgame dlc has instance");
    if (const GlobalManager* global = GlobalManager::GetInstance()) {
      if (global->IsFreeDlc(id)) DLCTotalInfoIns.InitFreeDlcSpData();
      if (global->IsSecondDlc(id)) DLCTotalInfoIns.InitSecondDlcSpData();
    }
    if (GameSaveManager* save = Facade()) save->SetDlcLevelID(0);
    // The writes above may have added entries, so the entry is looked up again.
    if ((entry = DLCTotalInfoIns.GetDlcInstance(id))) entry->InitDlcInstance();
    if (GameSaveManager* save = Facade()) save->ExecuteSaveData();
  } else {
    engine::LogInfo("[GameSaveDefine]IsDlcGame newgame dlc ins");
    InitDlcSaveDataIfNotExist(id);
  }
  engine::LogInfo("[GameSaveDefine]DlcGame newgame over");
}

// True when the entry exists or has just been made; false when the catalogue has no such DLC or
// there is no GlobalManager. The level count comes from the catalogue.
bool KestrumGameSaveData::InitDlcSaveDataIfNotExist(std::uint32_t appid) {
  if (DLCTotalInfoIns.HasAppidData(appid)) return true;
  const GlobalManager* global = GlobalManager::GetInstance();
  const KestrumDLCData* dlc = global ? global->DLCInfoIns.GetDlcData(appid) : nullptr;
  if (!dlc) {
    engine::LogInfo("[KestrumGameSaveData] has not found KestrumDLCData {}", appid);
    return false;
  }
  DLCTotalInfoIns.InitDlcInstance(appid, static_cast<int>(dlc->LstDlcLevelData.size()));
  return true;
}

void KestrumGameSaveData::ResetLevels() {
  for (int i = 0; i < MaxCountsOfLevel; ++i) ArrayLevelSave[static_cast<std::size_t>(i)] = KestrumLevelSaveData(i);
}

// Without a facade the DLC branch passes level -1. The base branch changes just the working copy,
// so the caller still has to write.
void KestrumGameSaveData::SaveDataChangeActor(int actor, int key) {
  if (GlobalManager::IsDlcGame()) {
    const GameSaveManager* save = Facade();
    DLCTotalInfoIns.SetDlcActorInfo(FacadeDlcId(), save ? save->GetCurrentLevelID() : -1, actor, key);
  } else {
    m_currentSave.LevelDataChangeActor(actor, key);
  }
}

// In a DLC the level argument is ignored and the current level is cleared. In the base game both
// copies need clearing, as a leftover working copy would bring the old names and answers back on
// the next write.
void KestrumGameSaveData::RemoveNameAnswerData(int level) {
  if (GlobalManager::IsDlcGame()) return RemoveDlcNameAnswerData();
  if (!InRange(level, MaxCountsOfLevel)) return;
  KestrumLevelSaveData& stored = ArrayLevelSave[static_cast<std::size_t>(level)];
  stored.RemoveAnswer();
  stored.RemoveNameData();
  // The working copy is cleared only when it is that level, or the next write would wipe another level too.
  if (m_currentSave.LevelID == level) {
    m_currentSave.RemoveAnswer();
    m_currentSave.RemoveNameData();
  }
}

void KestrumGameSaveData::RemoveDlcNameAnswerData() {
  KestrumLevelSaveData* level = DLCTotalInfoIns.GetDlcLevelSaveData();
  if (!level) return;
  // The special answers belong to the free set; the second set's levels share the numbers but not the answers.
  if (IsPlayingFreeDlc()) {
    // Level 1 owns the third special answer and level 0 the first two. The strings are cleared
    // directly, without a write.
    if (level->LevelID == 1) DLCTotalInfoIns.FreeDlc_Answer3.clear();
    if (level->LevelID == 0) {
      DLCTotalInfoIns.FreeDlc_Answer1.clear();
      DLCTotalInfoIns.FreeDlc_Answer2.clear();
    }
  }
  level->RemoveNameData();
}

void KestrumGameSaveData::RemoveAllLevelNameAnswerData() {
  const auto clear = [](KestrumLevelSaveData& level) {
    level.RemoveAnswer();
    level.RemoveNameData();
  };
  if (GlobalManager::IsDlcGame()) {
    if (DlcInstance* entry = CurrentDlcInstance()) {
      for (KestrumLevelSaveData& level : entry->LstDlcLevelData) clear(level);
    }
    return;
  }
  for (std::size_t i = 0; i < MaxCountsOfLevel; ++i) clear(ArrayLevelSave[i]);
  // Without this the next write would restore the cleared data of the level being played.
  clear(m_currentSave);
}

// Three rooms turn "none" into "000". Later calls change nothing, so marks survive entering the
// level again. A negative count gives an empty string.
void KestrumGameSaveData::InitLevelRoomInfo(int level, int room_count) {
  if (!InRange(level, MaxLevelCounts)) return;
  std::string& rooms = ArrayAllLevelAllRooms[static_cast<std::size_t>(level)];
  if (rooms == LevelNoRoomInfo) rooms.assign(static_cast<std::size_t>(std::max(room_count, 0)), RoomNoPast);
}

// Entering room 1 turns "000" into "010".
void KestrumGameSaveData::UpdateRoomInfo(int level, int room) {
  if (!InRange(level, MaxLevelCounts)) return;
  std::string& rooms = ArrayAllLevelAllRooms[static_cast<std::size_t>(level)];
  // A level whose rooms were never counted has no marks to set; changing "none" would read as every room entered.
  if (rooms == LevelNoRoomInfo || !InRange(room, static_cast<int>(rooms.size()))) return;
  rooms[static_cast<std::size_t>(room)] = '1';
}

// Each of the five levels must have been counted and hold no '0': "111" passes, "101" does not,
// and an empty string passes.
bool KestrumGameSaveData::IsAllRoomPast() const {
  for (std::size_t level = 0; level < MaxLevelCounts; ++level) {
    const std::string& rooms = ArrayAllLevelAllRooms[level];
    if (rooms == LevelNoRoomInfo || rooms.find(RoomNoPast) != std::string::npos) return false;
  }
  return true;
}

void KestrumGameSaveData::IncreaseTutorialFinishedCounts() { ++TutorialFinishedCounts; }

bool KestrumGameSaveData::IsFinalLevel() const { return CurrentLevelID > 3; }

// NewGame clears IsGameFinished again but leaves OpenLevelChoose, so the level choice stays open
// once the game has been finished.
void KestrumGameSaveData::SetGameFinished() {
  if (GlobalManager::IsDlcGame()) {
    if (DlcInstance* entry = CurrentDlcInstance()) entry->IsDlcFinished = true;
  } else {
    IsGameFinished = true;
    OpenLevelChoose = true;
  }
  engine::LogWarning("[GameSave]SetGameFinished");
}

// In a DLC the call goes through the facade and returns to SetShowDlcMovieSkip on the live record,
// writing the file on the way.
void KestrumGameSaveData::SetShowMovieSkip() {
  GameSaveManager* save = Facade();
  if (save && save->IsDlcGame()) {
    save->SaveDlcMovieSkip();
  } else {
    NeedShowMovieSkip = true;
  }
}

// Sets the flag of the DLC's own entry, not the field of the same name in this record.
void KestrumGameSaveData::SetShowDlcMovieSkip(bool skippable) {
  if (DlcInstance* entry = CurrentDlcInstance()) entry->NeedShowDlcMovieSkip = skippable;
}

bool KestrumGameSaveData::GetCurrentDlcMovieSkip() {
  const DlcInstance* entry = CurrentDlcInstance();
  return entry && entry->NeedShowDlcMovieSkip;
}

// A missing entry, facade or level record each counts as not finished.
bool KestrumGameSaveData::GetCurrentDlcEstimationFinished() {
  DlcInstance* entry = CurrentDlcInstance();
  const GameSaveManager* save = Facade();
  const KestrumLevelSaveData* level = entry && save ? entry->GetLevelData(save->GetCurrentLevelID()) : nullptr;
  return level && level->IsLevelEstimationFinished;
}

}  // namespace game
