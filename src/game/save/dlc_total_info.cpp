/*
 * Keeps the saved progress of the downloadable chapter sets: one DlcInstance for each app id, the
 * free set's stage flags and the answers given in both sets. InitDLCInstaceDatas adds entries for
 * sets in the catalogue that the save lacks, and later calls find them by id. Most changes are
 * written out at once through WriteSave; SetCurLevel by way of UpdateDlcInsLevel and DlcInstance's
 * own methods leave that to the caller.
 */
#include "game/save/dlc_total_info.h"

#include "engine/core/log.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"

namespace game {

namespace {

// Without a save manager the change stays in memory and nothing is written.
void WriteSave() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->ExecuteSaveData();
}

/// The facade's DLC id, or in a level of a DLC that the facade does not know yet, that level's.
std::uint32_t CurrentDlcIdOrLevels() {
  // An id of 0 means that the facade names no DLC. It is also the result when there is no level
  // manager or its tag is 0.
  std::uint32_t id = CurrentDlcIdOrMain();
  if (id == 0) {
    if (const GameMgr* level = GameMgr::GetInstance()) id = level->DlcVersionTag;
  }
  return id;
}

bool InFreeDlcFirstLevel() {
  const GameMgr* level = GameMgr::GetInstance();
  return IsPlayingFreeDlc() && level && level->CurrentLevelID == 0;
}

}  // namespace

void DlcInstance::Describe(engine::Type<DlcInstance>& type) {
  type.Field("IsDlcFinished", &DlcInstance::IsDlcFinished)
      .Field("DLCID", &DlcInstance::DLCID)
      .Field("LstDlcLevelData", &DlcInstance::LstDlcLevelData)
      .Field("CurrentFlowStatusLogicIndex", &DlcInstance::CurrentFlowStatusLogicIndex)
      .Field("NeedShowDlcMovieSkip", &DlcInstance::NeedShowDlcMovieSkip)
      .Field("DlcSpecificLevelID", &DlcInstance::DlcSpecificLevelID);
}

// Replaces each level's record with a fresh one built from its index and keeps the number of
// levels. IsDlcFinished and CurrentFlowStatusLogicIndex are not reset.
void DlcInstance::InitDlcInstance() {
  m_nCurrentLevel = 0;
  for (std::size_t i = 0; i < LstDlcLevelData.size(); ++i)
    LstDlcLevelData[i] = KestrumLevelSaveData(static_cast<int>(i));
  NeedShowDlcMovieSkip = false;
}

// Finds the level by its place in the list, while GetLevelData compares LevelID. The two agree as
// long as records stay in the order in which they were built. A level out of range is ignored.
void DlcInstance::SetLevelActorInfo(int level, int actor, int key) {
  if (level >= 0 && level < static_cast<int>(LstDlcLevelData.size())) {
    LstDlcLevelData[static_cast<std::size_t>(level)].LevelDataChangeActor(actor, key);
  }
}

// Null when no record has this id, as for the -1 that GetDlcLevelSaveData passes when there is no
// save manager.
KestrumLevelSaveData* DlcInstance::GetLevelData(int level) {
  for (KestrumLevelSaveData& data : LstDlcLevelData) {
    if (data.LevelID == level) return &data;
  }
  return nullptr;
}

void DlcTotalInfo::Describe(engine::Type<DlcTotalInfo>& type) {
  type.Field("FreeDlc_PlayForceTimeLine", &DlcTotalInfo::FreeDlc_PlayForceTimeLine)
      .Field("FreeDlc_IsForceTimeLineFinish", &DlcTotalInfo::FreeDlc_IsForceTimeLineFinish)
      .Field("FreeDlc_Level2nd", &DlcTotalInfo::FreeDlc_Level2nd)
      .Field("FreeDlc_Lv2ndVideoOver", &DlcTotalInfo::FreeDlc_Lv2ndVideoOver)
      .Field("LstDlcData", &DlcTotalInfo::LstDlcData)
      .Field("FreeDlc_Answer1", &DlcTotalInfo::FreeDlc_Answer1)
      .Field("FreeDlc_Answer2", &DlcTotalInfo::FreeDlc_Answer2)
      .Field("FreeDlc_Answer3", &DlcTotalInfo::FreeDlc_Answer3)
      .Field("SecondDlc_Answer1", &DlcTotalInfo::SecondDlc_Answer1)
      .Field("SecondDlc_Answer2", &DlcTotalInfo::SecondDlc_Answer2)
      .Field("SecondDlc_Answer3", &DlcTotalInfo::SecondDlc_Answer3)
      .Field("DlcLevelID", &DlcTotalInfo::DlcLevelID);
}

DlcInstance* DlcTotalInfo::GetDlcInstance(std::uint32_t appid) {
  for (DlcInstance& entry : LstDlcData) {
    if (entry.DLCID == appid) return &entry;
  }
  return nullptr;
}

void DlcTotalInfo::InitDLCInstaceDatas() {
  const GlobalManager* global = GlobalManager::GetInstance();
  if (!global) return;
  // The catalogue is copied first: each addition writes, and a listener of the write may change the manager.
  const std::vector<KestrumDLCData> catalogue = global->DLCInfoIns.LstDlcData;
  for (const KestrumDLCData& dlc : catalogue) {
    // Sets that already have an entry are skipped, so a repeated call keeps their progress. A set
    // whose level count has since changed keeps its old records.
    if (!HasAppidData(dlc.DLCAppid)) InitDlcInstance(dlc.DLCAppid, static_cast<int>(dlc.LstDlcLevelData.size()));
  }
}

void DlcTotalInfo::InitDlcInstance(std::uint32_t appid, int level_count) {
  // Growing the list can move its entries, so pointers from GetDlcInstance or GetLevelData must
  // not be kept across this call.
  DlcInstance& entry = LstDlcData.emplace_back();
  entry.DLCID = appid;
  // A count of 3 makes records 0, 1 and 2; a count of 0 leaves the set without levels.
  for (int i = 0; i < level_count; ++i) entry.LstDlcLevelData.emplace_back(i);
  WriteSave();
}

void DlcTotalInfo::UpdateDlcInsLevel(std::uint32_t appid, int level) {
  if (DlcInstance* entry = GetDlcInstance(appid)) entry->SetCurLevel(level);
}

void DlcTotalInfo::SetDlcActorInfo(std::uint32_t appid, int level, int actor, int key) {
  if (DlcInstance* entry = GetDlcInstance(appid)) entry->SetLevelActorInfo(level, actor, key);
  // The save is written even when the id or the level was not found.
  WriteSave();
}

// The current set comes from the facade or the level manager, the level from the save manager.
// Null if either has no record.
KestrumLevelSaveData* DlcTotalInfo::GetDlcLevelSaveData() {
  DlcInstance* entry = GetDlcInstance(CurrentDlcIdOrLevels());
  if (!entry) return nullptr;
  const GameSaveManager* save = GameSaveManager::Instance();
  return entry->GetLevelData(save ? save->GetDlcLevelID() : -1);
}

// This flag moves the free set's first level from its opening stage to the forced timeline.
// DlcRoomSpecial reads it too, and hides its objects once it is set.
void DlcTotalInfo::SetFDPlayForceTimeLine() {
  FreeDlc_PlayForceTimeLine = true;
  WriteSave();
}

void DlcTotalInfo::SetFreeDlcForceTimeLineFinish() {
  FreeDlc_IsForceTimeLineFinish = true;
  WriteSave();
}

void DlcTotalInfo::SetFDLv2Finish() {
  FreeDlc_Level2nd = true;
  WriteSave();
}

void DlcTotalInfo::SetFDLv2VideoFinish() {
  FreeDlc_Lv2ndVideoOver = true;
  WriteSave();
}

// The three stage queries exclude one another. With the flags PlayForceTimeLine, Level2nd and
// Lv2ndVideoOver, false in the first is Level01, true-false is Level01TimeLine, and
// true-true-false is Level02. Once all three are true, none of the queries holds.
// FreeDlc_IsForceTimeLineFinish plays no part in them.
bool DlcTotalInfo::IsFDLevel01() const { return InFreeDlcFirstLevel() && !FreeDlc_PlayForceTimeLine; }

bool DlcTotalInfo::IsFDLevel01TimeLine() const {
  return InFreeDlcFirstLevel() && FreeDlc_PlayForceTimeLine && !FreeDlc_Level2nd;
}

bool DlcTotalInfo::IsFDLevel02() const {
  return InFreeDlcFirstLevel() && FreeDlc_PlayForceTimeLine && FreeDlc_Level2nd && !FreeDlc_Lv2ndVideoOver;
}

// Returns the free set to its opening stage but keeps its answers and level records.
void DlcTotalInfo::InitFreeDlcSaveData() {
  FreeDlc_PlayForceTimeLine = false;
  FreeDlc_IsForceTimeLineFinish = false;
  FreeDlc_Level2nd = false;
  FreeDlc_Lv2ndVideoOver = false;
  WriteSave();
}

void DlcTotalInfo::InitFreeDlcSpData() {
  InitFreeDlcSaveData();
  FreeDlc_Answer1.clear();
  FreeDlc_Answer2.clear();
  FreeDlc_Answer3.clear();
  // InitFreeDlcSaveData wrote before the answers were cleared, so a second write is needed to
  // store the empty ones.
  WriteSave();
}

void DlcTotalInfo::InitSecondDlcSpData() {
  SecondDlc_Answer1.clear();
  SecondDlc_Answer2.clear();
  SecondDlc_Answer3.clear();
  // Resets the flow of the set being played, whichever it is. With no entry for it the answers are
  // still cleared and saved.
  if (DlcInstance* entry = GetDlcInstance(CurrentDlcIdOrLevels())) entry->CurrentFlowStatusLogicIndex = 0;
  engine::LogInfo("[FlowStatus] InitSecondDlcSpData");
  WriteSave();
}

// Each answer is stored and written as soon as it is given, replacing the earlier one, so the
// answers before it are kept if the run ends halfway.
void DlcTotalInfo::UpdateFreeDlcAnswer1(const std::string& answer) {
  FreeDlc_Answer1 = answer;
  WriteSave();
}

void DlcTotalInfo::UpdateFreeDlcAnswer2(const std::string& answer) {
  FreeDlc_Answer2 = answer;
  WriteSave();
}

void DlcTotalInfo::UpdateFreeDlcAnswer3(const std::string& answer) {
  FreeDlc_Answer3 = answer;
  WriteSave();
}

void DlcTotalInfo::UpdateSecondDlcAnswer1(const std::string& answer) {
  SecondDlc_Answer1 = answer;
  WriteSave();
}

void DlcTotalInfo::UpdateSecondDlcAnswer2(const std::string& answer) {
  SecondDlc_Answer2 = answer;
  WriteSave();
}

void DlcTotalInfo::UpdateSecondDlcAnswer3(const std::string& answer) {
  SecondDlc_Answer3 = answer;
  WriteSave();
}

}  // namespace game
