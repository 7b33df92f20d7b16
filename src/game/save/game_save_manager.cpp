/*
 * Gives the rest of the game one entry point to the save: it owns the live record, picks the
 * platform back end that stores it, and tells listeners when loading or saving is done. Most
 * changes go through Edit or EditLevel, which alter the record and then write it whole with
 * _saveData. A few setters near the end change memory alone and rely on a later write.
 * InitGameSaveManager has to come first, then the back end's data arrives in OnInitGameFinished;
 * before a record exists, queries answer with false, 0, -1, null or empty text.
 */
#include "game/save/game_save_manager.h"

#include "engine/core/log.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/save/platform_game_save.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

// These two must agree with the level numbers in game_save_data.cpp, where level 3 is likewise
// moved to slot 4.
constexpr int kMainlandFerryLevel = 3;
constexpr int kMainlandFerrySlot = 4;

// Without a GlobalManager the count is 0, which makes every flow index invalid.
int FlowStepCount() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global ? static_cast<int>(global->FlowStatusLogicList.size()) : 0;
}

}  // namespace

void GameSaveManager::Describe(engine::Type<GameSaveManager>& type) {
  type.Field("WinPlatformNoSaveTemplate", &GameSaveManager::WinPlatformNoSaveTemplate)
      .Field("DlcEnterFlag", &GameSaveManager::DlcEnterFlag)
      .Field("IsCheat", &GameSaveManager::IsCheat)
      .Method("NewGame", &GameSaveManager::NewGame)
      .Method("SelectLevel", &GameSaveManager::SelectLevel)
      .Method("LevelFrontFinished", &GameSaveManager::LevelFrontFinished)
      .Method("LevelFinished", &GameSaveManager::LevelFinished)
      .Method("ExecuteSaveData", &GameSaveManager::ExecuteSaveData)
      .Method("InitSaveData", &GameSaveManager::InitSaveData)
      .Method("SetAnswerInfo", &GameSaveManager::SetAnswerInfo)
      .Method("GameSaveManagerSaveActorInfo", &GameSaveManager::GameSaveManagerSaveActorInfo)
      .Method("UpdateFreeDlcAnswer1", &GameSaveManager::UpdateFreeDlcAnswer1)
      .Method("GetCurrentLevelID", &GameSaveManager::GetCurrentLevelID)
      .Method("IsGameFinished", &GameSaveManager::IsGameFinished)
      .Method("SetGameFinished", &GameSaveManager::SetGameFinished);
}

// Defined here, where the included headers make the types of the owned record and back end
// complete, as destroying them requires.
GameSaveManager::GameSaveManager() = default;
GameSaveManager::~GameSaveManager() = default;

// The pointer belongs to the facade. It is null without a facade or before a record has been
// created.
KestrumGameSaveData* LiveSaveData() {
  const GameSaveManager* save = GameSaveManager::Instance();
  return save ? save->GetSaveData() : nullptr;
}

// The default record lets queries work before loading ends, and OnInitGameFinished later assigns
// the loaded values into it. The back end gets a pointer to this object, so it must not outlive
// it.
void GameSaveManager::InitGameSaveManager() {
  m_saveData = std::make_unique<KestrumGameSaveData>();
  m_iPlatformGameSave = std::make_unique<MobileGameSave>();
  m_iPlatformGameSave->RegisteGameSaveMgr(this);
}

// Chosen anew on each call: the desktop component wins while its object exists, otherwise the back
// end made at start is used. The result is null before InitGameSaveManager, which is why callers
// test it.
IPlatformGameSave* GameSaveManager::Backend() const {
  if (m_curSaveGo) {
    if (auto* desktop = m_curSaveGo->Get<WinPlatformNoStoreSave>()) return desktop;
  }
  return m_iPlatformGameSave.get();
}

// Const here, yet GetCurrentLevelSave may lower CurrentLevelID or reload the working copy, so even
// a query built on this can change the record.
KestrumLevelSaveData* GameSaveManager::CurrentLevel() const {
  return m_saveData ? m_saveData->GetCurrentLevelSave() : nullptr;
}

void GameSaveManager::PlatformInitFinished() {
  if (IPlatformGameSave* backend = Backend()) backend->InitGameData();
}

// A null record is not an error that stops the start: the present record, by default a new one, is
// kept and the listeners are still called.
void GameSaveManager::OnInitGameFinished(const KestrumGameSaveData* record) {
  if (!m_saveData) m_saveData = std::make_unique<KestrumGameSaveData>();
  if (record) {
    *m_saveData = *record;
  } else {
    engine::LogWarning("OnInitGameFinished get null _savedata");
  }
  engine::LogWarning("m_saveData.IsGameFinished,{}", m_saveData->IsGameFinished ? "True" : "False");
  // Has to follow the assignment above and precede the listeners, because it fills the working
  // copy from the newly loaded array.
  const bool success = m_saveData->SetCurrentSaveData();
  m_acInitCall(m_saveData.get(), success);
  // The m_acInitCall listeners run before this and may see a record without some DLC entries;
  // those of m_acSaveInit run after it. Adding entries can move the list, so a DlcInstance pointer
  // taken in the first group must not be kept.
  m_saveData->DLCTotalInfoIns.InitDLCInstaceDatas();
  m_bSaveDataInitSuccess = success;
  engine::LogWarning("OnInitGameFinished OnInitGameFinished over");
  m_acSaveInit();
}

// Despite its name, m_acLoadCall holds the listeners for a finished save, registered as
// after_save.
void GameSaveManager::OnSaveGameFinished() {
  if (!m_acLoadCall.IsEmpty()) m_acLoadCall(m_saveData.get());
}

// The working copy goes back into the array first, since the stored form contains the array and
// not the copy. Without a record or a back end nothing is written.
void GameSaveManager::_saveData() {
  IPlatformGameSave* backend = Backend();
  if (!m_saveData || !backend) return;
  m_saveData->SaveCurrentLevelDataToArray();
  backend->SaveGameData(*m_saveData);
}

void GameSaveManager::LoadGame() {
  if (IPlatformGameSave* backend = Backend()) backend->LoadGameData();
}

// Assigning into the existing object keeps pointers to the record valid, though its contents
// change. Settings and DLC entries are reset as well. The new record has no loaded slot, so the
// write copies nothing into its array.
void GameSaveManager::InitSaveData() {
  if (!m_saveData) m_saveData = std::make_unique<KestrumGameSaveData>();
  *m_saveData = KestrumGameSaveData();
  _saveData();
}

void GameSaveManager::RegisteCallBackEvent(engine::Callback<KestrumGameSaveData*> after_save, engine::Callback<> unused,
                                           engine::Callback<KestrumGameSaveData*, bool> initialized) {
  if (after_save) m_acLoadCall.Add(std::move(after_save));
  if (unused) m_acSaveCall.Add(std::move(unused));
  if (initialized) m_acInitCall.Add(std::move(initialized));
}

// Only adds to the list: a callback registered after OnInitGameFinished has run is not called for
// that load.
void GameSaveManager::RegisteSaveDataInit(engine::Callback<> ready) {
  if (ready) m_acSaveInit.Add(std::move(ready));
}

// Once the copy exists and has the desktop component, Backend prefers it to the one made at start.
// If no copy can be made, the back end in use stays.
void GameSaveManager::GenerateNoStore() {
  engine::SceneObject* copy =
      engine::Instantiate(WinPlatformNoSaveTemplate.Get(), engine::Vec3(0), engine::Quat(1, 0, 0, 0), &object());
  if (!copy) return;
  copy->name = "WinPlatform";
  m_curSaveGo = copy;
  if (auto* desktop = copy->Get<WinPlatformNoStoreSave>()) desktop->RegisteGameSaveMgr(this);
}

void GameSaveManager::DestroyCurrentSaveGo() {
  if (m_curSaveGo) engine::Destroy(m_curSaveGo.Get());
}

// The write comes after the change, so a change that itself calls the facade causes an inner write
// first, and the outer one then stores the complete result.
template <class Change>
void GameSaveManager::Edit(Change change) {
  if (!m_saveData) return;
  change(*m_saveData);
  _saveData();
}

// In the base game this alters the working copy, which _saveData then copies back; in a DLC it
// alters the stored record itself. The file is written even when there is no current level.
template <class Change>
void GameSaveManager::EditLevel(Change change) {
  if (KestrumLevelSaveData* level = CurrentLevel()) change(*level);
  _saveData();
}

DlcInstance* GameSaveManager::FindDlc(std::uint32_t appid) const {
  return m_saveData ? m_saveData->DLCTotalInfoIns.GetDlcInstance(appid) : nullptr;
}

// The number is stored as given, without a check against the set's levels; a number with no record
// makes the current level null.
void GameSaveManager::SetDlcLevelID(int n) {
  if (DlcInstance* entry = FindDlc(m_unCurrentDlcID)) entry->DlcSpecificLevelID = n;
  _saveData();
}

int GameSaveManager::GetDlcLevelID() const {
  const DlcInstance* entry = FindDlc(m_unCurrentDlcID);
  return entry ? entry->DlcSpecificLevelID : -1;
}

// The stored index is tested against the present step list: with 5 steps, 4 is returned while 5 is
// logged and gives -1. The stored value is not corrected.
int GameSaveManager::GetCurrentDLCFlowStatusLogic() const {
  const DlcInstance* entry = FindDlc(m_unCurrentDlcID);
  if (!entry) return -1;
  const int index = entry->CurrentFlowStatusLogicIndex;
  if (index >= 0 && index < FlowStepCount()) return index;
  engine::LogInfo("[FlowStatus] GetCurrentDLCFlowStatusLogic index invalid:{}", index);
  return -1;
}

// A bad index is refused before anything changes, so it causes no write either.
void GameSaveManager::UpdateCurrentDLCFlowStatusLogic(int index) {
  if (index < 0 || index >= FlowStepCount()) {
    engine::LogInfo("[FlowStatus] UpdateCurrentDLCFlowStatusLogic index invalid:{}", index);
    return;
  }
  if (DlcInstance* entry = FindDlc(m_unCurrentDlcID)) entry->CurrentFlowStatusLogicIndex = index;
  _saveData();
}

void GameSaveManager::NewGame() {
  engine::LogInfo("[GameSaveManager]NewGame");
  Edit([](KestrumGameSaveData& record) { record.NewGame(); });
}

// In the mainland edition 3 becomes 4 before the switch, so slot 3 is not loaded there. In the
// base game the switch replaces the working copy, so changes not yet copied back are lost.
void GameSaveManager::SelectLevel(int n) {
  if (IsMainlandEdition() && n == kMainlandFerryLevel) n = kMainlandFerrySlot;
  Edit([n](KestrumGameSaveData& record) { record.SwitchCurrentLevelSave(n); });
}

void GameSaveManager::LevelFrontFinished() {
  if (!m_saveData) return;
  EditLevel([](KestrumLevelSaveData& level) { level.IsLevelFrontFinished = true; });
}

void GameSaveManager::SetLevelFrontNotFinished() {
  EditLevel([](KestrumLevelSaveData& level) { level.IsLevelFrontFinished = false; });
}

void GameSaveManager::LevelFinished() {
  EditLevel([](KestrumLevelSaveData& level) { level.IsLevelFinished = true; });
}

void GameSaveManager::SetCurrentLevelNotFinished() {
  EditLevel([](KestrumLevelSaveData& level) { level.IsLevelFinished = false; });
}

void GameSaveManager::LevelEstimationFinished() {
  KestrumLevelSaveData* level = CurrentLevel();
  if (level) level->IsLevelEstimationFinished = true;
  // Selecting the next level replaces the working copy, so the flag is stored first or it would be lost.
  if (m_saveData) m_saveData->SaveCurrentLevelDataToArray();
  // Without a level record of its own there is no next level: -1 + 1 would be the first level of a set.
  const bool has_level = level && (GlobalManager::IsDlcGame() || m_saveData->HasCurrentBaseLevel());
  // The argument is worked out before the switch overwrites the record behind level. In the
  // mainland base game, finishing level 2 asks for 3 and gets slot 4. From base slot 5 it asks for
  // 6, which SwitchCurrentLevelSave ignores.
  if (has_level) SelectLevel(level->LevelID + 1);
  _saveData();
}

// Sets the same flag as LevelEstimationFinished but selects no next level, as a set's last level
// has none.
void GameSaveManager::DlcLastLevelFinished() {
  EditLevel([](KestrumLevelSaveData& level) { level.IsLevelEstimationFinished = true; });
}

// In a DLC, SetShowMovieSkip comes back through SaveDlcMovieSkip and writes the file before the
// finished flag is set; the write at the end of Edit stores that flag.
void GameSaveManager::SetGameFinished() {
  Edit([](KestrumGameSaveData& record) {
    record.SetShowMovieSkip();
    record.SetGameFinished();
  });
}

void GameSaveManager::SaveDlcMovieSkip() {
  Edit([](KestrumGameSaveData& record) { record.SetShowDlcMovieSkip(true); });
}

// Reads the ID from the level record in use, not the record's CurrentLevelID field, so in a DLC it
// is the number of the DLC level.
int GameSaveManager::GetCurrentLevelID() const {
  const KestrumLevelSaveData* level = CurrentLevel();
  return level ? level->LevelID : -1;
}

bool GameSaveManager::IsLevelFinished() const {
  const KestrumLevelSaveData* level = CurrentLevel();
  return level && level->IsLevelFinished;
}

bool GameSaveManager::IsLevelEstimationFinished() const {
  const KestrumLevelSaveData* level = CurrentLevel();
  return level && level->IsLevelEstimationFinished;
}

bool GameSaveManager::IsLevelSheelFinished() const {
  const KestrumLevelSaveData* level = CurrentLevel();
  return level && level->IsLevelFrontFinished;
}

// Reads the base working copy directly, so the answer is the same in and out of a DLC and the
// record is left unchanged.
bool GameSaveManager::IsBaseLevelSheelFinished() const {
  return m_saveData && m_saveData->GetCurrentBaseLevelSave()->IsLevelFrontFinished;
}

// Level 0 counts as played once its front part is finished; any later base level counts at once.
// In a DLC the first test looks at the DLC's level, the second still at base progress.
bool GameSaveManager::IsGamePlayed() const {
  if (!m_saveData) {
    engine::LogWarning("IsGamePlayed call m_saveData is null ");
    return false;
  }
  return IsLevelSheelFinished() || m_saveData->CurrentLevelID > 0;
}

bool GameSaveManager::IsBaseGamePlayed() const {
  if (!m_saveData) {
    engine::LogWarning("IsGamePlayed call m_saveData is null ");
    return false;
  }
  return IsBaseLevelSheelFinished() || m_saveData->CurrentLevelID > 0;
}

// GetCurLevel is not stored and starts at 0 in each run, so until a level is selected the answer
// depends on whether the front part of level 0 is finished.
bool GameSaveManager::IsDlcGamePlayed(std::uint32_t appid) const {
  DlcInstance* entry = FindDlc(appid);
  if (!entry) return false;
  const KestrumLevelSaveData* level = entry->GetLevelData(entry->GetCurLevel());
  return level && (level->IsLevelFrontFinished || entry->GetCurLevel() > 0);
}

bool GameSaveManager::IsFinalLevel() const { return m_saveData && m_saveData->IsFinalLevel(); }

bool GameSaveManager::IsGameFinished() const { return m_saveData && m_saveData->IsGameFinished; }

bool GameSaveManager::IsDlcFinished(std::uint32_t appid) const {
  const DlcInstance* entry = FindDlc(appid);
  return entry && entry->IsDlcFinished;
}

// The DLC is addressed by its ID and level number, the base game through its working copy, which
// the write below copies back.
void GameSaveManager::GameSaveManagerSaveActorInfo(int actor, int key) {
  if (!m_saveData) return;
  if (GlobalManager::IsDlcGame()) {
    m_saveData->DLCTotalInfoIns.SetDlcActorInfo(m_unCurrentDlcID, GetCurrentLevelID(), actor, key);
  } else {
    m_saveData->SaveDataChangeActor(actor, key);
  }
  _saveData();
}

void GameSaveManager::SetAnswerInfo(int question, const std::string& answer) {
  EditLevel([&](KestrumLevelSaveData& level) { level.SetAnswerInfo(question, answer); });
}

void GameSaveManager::CleanNameAnswerData() {
  Edit([](KestrumGameSaveData& record) { record.RemoveAllLevelNameAnswerData(); });
}

void GameSaveManager::AddWrongResult() {
  EditLevel([](KestrumLevelSaveData& level) { level.AddWrongResultCnt(); });
}

void GameSaveManager::ClearWrongResult() {
  EditLevel([](KestrumLevelSaveData& level) { level.ClearWrongResult(); });
}

int GameSaveManager::GetWrongResult() const {
  const KestrumLevelSaveData* level = CurrentLevel();
  return level ? level->GetWrongResult() : 0;
}

// This and the five setters after it pass the text on without parsing it, so its format is up to
// the caller.
void GameSaveManager::UpdateFreeDlcAnswer1(const std::string& answer) {
  Edit([&](KestrumGameSaveData& record) { record.DLCTotalInfoIns.UpdateFreeDlcAnswer1(answer); });
}
void GameSaveManager::UpdateFreeDlcAnswer2(const std::string& answer) {
  Edit([&](KestrumGameSaveData& record) { record.DLCTotalInfoIns.UpdateFreeDlcAnswer2(answer); });
}
void GameSaveManager::UpdateFreeDlcAnswer3(const std::string& answer) {
  Edit([&](KestrumGameSaveData& record) { record.DLCTotalInfoIns.UpdateFreeDlcAnswer3(answer); });
}
void GameSaveManager::UpdateSecondDlcAnswer1(const std::string& answer) {
  Edit([&](KestrumGameSaveData& record) { record.DLCTotalInfoIns.UpdateSecondDlcAnswer1(answer); });
}
void GameSaveManager::UpdateSecondDlcAnswer2(const std::string& answer) {
  Edit([&](KestrumGameSaveData& record) { record.DLCTotalInfoIns.UpdateSecondDlcAnswer2(answer); });
}
void GameSaveManager::UpdateSecondDlcAnswer3(const std::string& answer) {
  Edit([&](KestrumGameSaveData& record) { record.DLCTotalInfoIns.UpdateSecondDlcAnswer3(answer); });
}

// These getters return copies, which stay valid when the record is later replaced. No record gives
// the same empty text as a question never answered.
std::string GameSaveManager::GetFreeDlcAnswer1() const {
  return m_saveData ? m_saveData->DLCTotalInfoIns.FreeDlc_Answer1 : "";
}
std::string GameSaveManager::GetFreeDlcAnswer2() const {
  return m_saveData ? m_saveData->DLCTotalInfoIns.FreeDlc_Answer2 : "";
}
std::string GameSaveManager::GetFreeDlcAnswer3() const {
  return m_saveData ? m_saveData->DLCTotalInfoIns.FreeDlc_Answer3 : "";
}
std::string GameSaveManager::GetSecondDlcAnswer1() const {
  return m_saveData ? m_saveData->DLCTotalInfoIns.SecondDlc_Answer1 : "";
}
std::string GameSaveManager::GetSecondDlcAnswer2() const {
  return m_saveData ? m_saveData->DLCTotalInfoIns.SecondDlc_Answer2 : "";
}
std::string GameSaveManager::GetSecondDlcAnswer3() const {
  return m_saveData ? m_saveData->DLCTotalInfoIns.SecondDlc_Answer3 : "";
}

// Points into the live record. Changes made through it need no write, as these choices are not
// among the stored fields, but InitSaveData and a finished load overwrite them.
TheLastQuestion* GameSaveManager::GetLastQuestion() const {
  return m_saveData ? m_saveData->GetLastQuestion() : nullptr;
}

void GameSaveManager::ResetLastQuestion() {
  Edit([](KestrumGameSaveData& record) { record.ResetLastQuestion(); });
}

bool GameSaveManager::Level5Answered() const { return m_saveData && m_saveData->Level5Answered(); }

void GameSaveManager::ChangeLanguage(LocalizationManager::LocalizationLanguageTag tag) {
  Edit([tag](KestrumGameSaveData& record) { record.ChangeLanguage(tag); });
}

void GameSaveManager::ChangeAudioDts(bool surround) {
  Edit([surround](KestrumGameSaveData& record) { record.ChangeDts(surround); });
}

void GameSaveManager::GameFirstSettingFinished() {
  Edit([](KestrumGameSaveData& record) { record.IsPlayerFirstSetting = false; });
}

void GameSaveManager::InitTutorialFinishedCounts() {
  Edit([](KestrumGameSaveData& record) { record.InitTutorialFinishedCounts(); });
}

void GameSaveManager::IncreaseTutorialFinishedCounts() {
  Edit([](KestrumGameSaveData& record) { record.IncreaseTutorialFinishedCounts(); });
}

int GameSaveManager::GetTutorialFinishedCounts() const {
  return m_saveData ? m_saveData->GetTutorialFinishedCounts() : 0;
}

// Meant for each entry into a level: counted rooms keep their marks, though the file is written
// every time.
void GameSaveManager::InitLevelRoomInfo(int level, int room_count) {
  Edit([=](KestrumGameSaveData& record) { record.InitLevelRoomInfo(level, room_count); });
}

void GameSaveManager::UpdateRoomInfo(int level, int room) {
  Edit([=](KestrumGameSaveData& record) { record.UpdateRoomInfo(level, room); });
}

bool GameSaveManager::IsAllRoomPast() const { return m_saveData && m_saveData->IsAllRoomPast(); }

// Unlike IncreaseTutorialFinishedCounts this does not write; the count reaches the file with the
// next write.
void GameSaveManager::SetTutorialFinishedCounts(int count) {
  if (m_saveData) m_saveData->SetTutorialFinishedCounts(count);
}

// In the base game this changes memory only, so a write has to follow. The DLC path writes by
// itself through SetDlcLevelID.
void GameSaveManager::SetNextLevelData() {
  if (m_saveData) m_saveData->GotoNextLevel();
}

// Each actor's key goes into the slot of its position in ActorList, and a missing actor stores -1
// over any earlier key. Slots beyond the end of the list keep their values. Nothing is written
// here.
void GameSaveManager::SaveAnswerInfo() {
  KestrumLevelSaveData* level = CurrentLevel();
  const GameMgr* manager = GameMgr::GetInstance();
  if (!level || !manager) return;
  const int count = std::min(static_cast<int>(manager->ActorList.size()), KestrumLevelSaveData::kActorCount);
  for (int i = 0; i < count; ++i) {
    const Actor* actor = manager->ActorList[static_cast<std::size_t>(i)].Get();
    level->ActorInfo[static_cast<std::size_t>(i)] = actor ? actor->KeyIndex : -1;
  }
}

// Memory only: the file keeps the old names and answers until the next write.
void GameSaveManager::RemoveLevelNameAndAnswerData(int level) {
  if (m_saveData) m_saveData->RemoveNameAnswerData(level);
}

void GameSaveManager::CreateLastQuestion() {
  if (m_saveData) m_saveData->CreateLastQuestion();
}

// Belongs after loading: a default record also has level ID -1, so an earlier call would pick
// level 0 in a record that the load then replaces.
void GameSaveManager::CheckFirstLaunch() {
  if (m_saveData) m_saveData->CheckFirstRun();
}

// Bullet data bypasses the record: these four calls go straight to the back end under the given
// path, and are dropped when there is none.
void GameSaveManager::SaveBulletData(const std::string& data, const std::string& dataPath) {
  if (IPlatformGameSave* backend = Backend()) backend->SaveBulletData(data, dataPath);
}

// Without a back end the callback is never run, so a caller must not wait for it without a way
// out.
void GameSaveManager::LoadBulletData(const std::string& dataPath, engine::Callback<const std::string&> loaded) {
  if (IPlatformGameSave* backend = Backend()) backend->LoadBulletData(dataPath, std::move(loaded));
}

void GameSaveManager::DeleteBulletData(const std::string& dataPath) {
  if (IPlatformGameSave* backend = Backend()) backend->DeleteBulletData(dataPath);
}

void GameSaveManager::DeleteAllBulletData() {
  if (IPlatformGameSave* backend = Backend()) backend->DeleteAllBulletData();
}

// Returns 0 when there is no facade, so callers need no null check of their own.
std::uint32_t CurrentDlcIdOrMain() {
  const GameSaveManager* save = GameSaveManager::Instance();
  return save ? save->GetCurrentDlcID() : 0;
}

}  // namespace game
