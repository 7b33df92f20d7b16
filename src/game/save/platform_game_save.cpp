/*
 * Reads and writes the main save file for two backends that follow the same path. Registering a
 * facade calls its PlatformInitFinished; InitGameData reads a record through SaveFile and hands it
 * over, and SaveGameData writes one and reports back. Each backend has its own SaveFile, whose
 * flag, once set by a failed read, blocks every later write through it.
 */
#include "game/save/platform_game_save.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"

namespace game {

namespace {

// Without a GlobalManager the flag is set nowhere and the read goes on.
void MarkSaveBroken() {
  if (GlobalManager* global = GlobalManager::GetInstance()) global->SaveDataBroken = true;
}

void MarkSaveUnreadable() {
  if (GlobalManager* global = GlobalManager::GetInstance()) global->SaveDataUnreadable = true;
}

void Step(std::string_view line) {
  if (!line.empty()) engine::LogInfo("{}", line);
}

}  // namespace

std::string SaveFile::Path() { return GlobalManager::GetPersistentDataPath() + "/GameSaveData.data"; }

KestrumGameSaveData SaveFile::Read(const SaveLogLines& log) {
  Step(log.init);
  KestrumGameSaveData record;
  const std::string path = Path();
  const engine::StoredFile file = engine::ReadStoredFile(path);
  if (file.state == engine::StoredFile::State::Missing) {
    // This first write goes straight to Write, so OnSaveGameFinished is not called for it.
    record.NewGame();
    Write(record, log);
    Step(log.not_found);
    return record;
  }
  // Taken before anything is written, so the file at this path stays untouched.
  if (file.state == engine::StoredFile::State::Unreadable) return LeaveUnread(log);
  // This reason stands for the one case that skips the parsing below; FromJson gets the same
  // string to put its own reason in.
  std::string error = "the file is larger than the game reads";
  if (file.state == engine::StoredFile::State::Read) {
    Step(log.loading);
    if (file.bytes.empty()) {
      Step(log.length_zero);
      return record;
    }
    Step(log.length_not_zero);
    if (std::optional<KestrumGameSaveData> read = KestrumGameSaveData::FromJson(file.bytes, error)) {
      return std::move(*read);
    }
  }

  engine::LogInfo("{}{}", log.parse_failed, error);
  // The player's damaged file is kept whole, for whoever wants to look into it, before a new game takes its name.
  const std::optional<std::string> copy = engine::KeepDamagedFile(path);
  // Without a copy, the damaged file is the only one left, so writing a new game over it would
  // lose the player's data.
  if (!copy) return LeaveUnread(log);
  engine::LogError("{} the damaged save is kept as {}, and a new game is begun", log.name, *copy);
  record.NewGame();
  Write(record, log);
  MarkSaveBroken();
  return record;
}

KestrumGameSaveData SaveFile::LeaveUnread(const SaveLogLines& log) {
  engine::LogError("{} the save {} cannot be read; it is kept as it is and this run saves nothing", log.name, Path());
  // Nothing resets this, so even a file that becomes readable later is not overwritten by this
  // object.
  keep_unreadable_file_ = true;
  MarkSaveUnreadable();
  KestrumGameSaveData record;
  record.NewGame();
  return record;
}

bool SaveFile::Write(const KestrumGameSaveData& record, const SaveLogLines& log) const {
  // Checked before the replacement, because the record in memory is a new game and not what the
  // file holds.
  if (keep_unreadable_file_) {
    engine::LogError("{} the save is not written: the file that could not be read is kept", log.name);
    return false;
  }
  if (!engine::ReplaceFile(Path(), record.ToJson())) {
    engine::LogError("{} the save could not be written; the previous one is kept", log.name);
    return false;
  }
  return true;
}

void MobileGameSave::SaveGameData(const KestrumGameSaveData& record) {
  // A failed write ends here, so the facade hears only of saves that reached the file.
  if (!file_.Write(record, kLog)) return;
  if (m_gameSaveMgr) m_gameSaveMgr->OnSaveGameFinished();
  Step(kLog.saved);
}

void MobileGameSave::RegisteGameSaveMgr(GameSaveManager* facade) {
  m_gameSaveMgr = facade;
  if (facade) facade->PlatformInitFinished();
}

void MobileGameSave::InitGameData() {
  const KestrumGameSaveData record = file_.Read(kLog);
  Step(kLog.read_over);
  // The record is a local, so the pointer is good only during this call and the facade has to copy
  // what it keeps.
  if (m_gameSaveMgr) m_gameSaveMgr->OnInitGameFinished(&record);
}

void WinPlatformNoStoreSave::Describe(engine::Type<WinPlatformNoStoreSave>& type) { (void)type; }

void WinPlatformNoStoreSave::SaveGameData(const KestrumGameSaveData& record) {
  if (!file_.Write(record, kLog)) return;
  if (m_gameSaveMgr) m_gameSaveMgr->OnSaveGameFinished();
  Step(kLog.saved);
}

void WinPlatformNoStoreSave::RegisteGameSaveMgr(GameSaveManager* facade) {
  m_gameSaveMgr = facade;
  if (facade) facade->PlatformInitFinished();
  engine::LogInfo("[WinPlatformNoStoreSave] RegisteGameSaveMgr");
}

void WinPlatformNoStoreSave::InitGameData() {
  const KestrumGameSaveData record = file_.Read(kLog);
  Step(kLog.read_over);
  // As in the mobile backend, the address passed dies with this function.
  if (m_gameSaveMgr) m_gameSaveMgr->OnInitGameFinished(&record);
}

}  // namespace game
