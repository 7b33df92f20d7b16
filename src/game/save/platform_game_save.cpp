#include "game/save/platform_game_save.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"

namespace game {

namespace {

void MarkSaveBroken() {
  if (GlobalManager* global = GlobalManager::GetInstance()) global->SaveDataBroken = true;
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
  if (!engine::FileExists(path) && !engine::FolderExists(path)) {
    record.NewGame();
    Write(record, log);
    Step(log.not_found);
    return record;
  }
  const std::optional<std::string> text = engine::ReadPlayerFile(path);
  if (!text) {
    engine::LogError("{} the save {} cannot be read; it is kept as it is and this run saves nothing", log.name, path);
    keep_unreadable_file_ = true;
    MarkSaveBroken();
    record.NewGame();
    return record;
  }
  Step(log.loading);
  if (text->empty()) {
    Step(log.length_zero);
    return record;
  }
  Step(log.length_not_zero);
  std::string error;
  if (std::optional<KestrumGameSaveData> read = KestrumGameSaveData::FromJson(*text, error)) return std::move(*read);

  engine::LogInfo("{}{}", log.parse_failed, error);
  // The player's broken file is kept beside the new one, for whoever wants to look into it.
  if (!engine::ReplaceFile(BrokenCopyPath(), *text)) engine::LogError("{} the broken save could not be kept", log.name);
  record.NewGame();
  Write(record, log);
  MarkSaveBroken();
  return record;
}

bool SaveFile::Write(const KestrumGameSaveData& record, const SaveLogLines& log) const {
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
  if (m_gameSaveMgr) m_gameSaveMgr->OnInitGameFinished(&record);
}

}  // namespace game
