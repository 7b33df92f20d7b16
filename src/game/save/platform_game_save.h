#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class GameSaveManager;
class KestrumGameSaveData;

/// Where a platform keeps the main save. The facade owns the record; a backend only reads and writes its file.
class IPlatformGameSave {
 public:
  virtual ~IPlatformGameSave() = default;

  virtual void GameLaunchLoad() {}
  /// Writes the whole record; only a write that succeeded tells the facade.
  virtual void SaveGameData(const KestrumGameSaveData& record) = 0;
  virtual void LoadGameData() {}
  /// Remembers the facade and has it read the file at once.
  virtual void RegisteGameSaveMgr(GameSaveManager* facade) = 0;
  virtual void DeleteCloudFile() {}
  /// Reads the file and hands the record to the facade.
  virtual void InitGameData() = 0;
  virtual void SaveBulletData(const std::string& /*data*/, const std::string& /*dataPath*/) {}
  virtual void LoadBulletData(const std::string& /*dataPath*/, engine::Callback<const std::string&> /*loaded*/) {}
  virtual void DeleteBulletData(const std::string& /*dataPath*/) {}
  virtual void DeleteAllBulletData() {}
};

/// What a backend writes to the log at each step; an empty line is not written.
struct SaveLogLines {
  std::string_view name;
  std::string_view init;
  std::string_view loading;
  std::string_view length_not_zero;
  std::string_view length_zero;
  /// Followed by the reason.
  std::string_view parse_failed;
  std::string_view not_found;
  std::string_view read_over;
  std::string_view saved;
};

/// The rules that both backends share: how a file is read, kept when it is broken, and replaced whole.
class SaveFile {
 public:
  static std::string Path();

  /// Never fails: a missing, empty or broken file gives a record all the same, as the facade expects.
  KestrumGameSaveData Read(const SaveLogLines& log);
  /// False, with an error in the log, when the file could not be replaced; the old one is then still whole.
  bool Write(const KestrumGameSaveData& record, const SaveLogLines& log) const;

 private:
  /// A new game for a file that stands at the name but could not be read, or could not be kept: it is left alone for
  /// the rest of the run.
  KestrumGameSaveData LeaveUnread(const SaveLogLines& log);

  bool keep_unreadable_file_ = false;
};

/// The backend in use.
class MobileGameSave final : public IPlatformGameSave {
 public:
  void SaveGameData(const KestrumGameSaveData& record) override;
  void RegisteGameSaveMgr(GameSaveManager* facade) override;
  void InitGameData() override;

 private:
  static constexpr SaveLogLines kLog{.name = "[MobileGameSave]",
                                     .parse_failed = "[MobileGameSave] Exceptcion:",
                                     .not_found = "[MobileGameSave] save not exist",
                                     .read_over = "[MobileGameSave] InitGameData over",
                                     .saved = "[MobileGameSave] SaveGameData"};

  engine::Ref<GameSaveManager> m_gameSaveMgr;
  SaveFile file_;
};

/// The desktop twin, on an object of its own. It follows the same rules and tells more of them in the log.
class WinPlatformNoStoreSave final : public engine::Component, public IPlatformGameSave {
 public:
  static void Describe(engine::Type<WinPlatformNoStoreSave>& type);

  void SaveGameData(const KestrumGameSaveData& record) override;
  void RegisteGameSaveMgr(GameSaveManager* facade) override;
  void InitGameData() override;

 private:
  static constexpr SaveLogLines kLog{.name = "[WinPlatformNoStoreSave]",
                                     .init = "[WinPlatformNoStoreSave] InitGameData",
                                     .loading = "[WinPlatformNoStoreSave] save file loading",
                                     .length_not_zero = "[WinPlatformNoStoreSave] file length not zero",
                                     .length_zero = "[WinPlatformNoStoreSave] file length zero",
                                     .parse_failed = "[WinPlatformNoStoreSave]es message ",
                                     .not_found = "[WinPlatformNoStoreSave] save not exist",
                                     .read_over = "[WinPlatformNoStoreSave] InitGameData over",
                                     .saved = "[WinPlatformNoStoreSave] SaveGameData"};

  engine::Ref<GameSaveManager> m_gameSaveMgr;
  SaveFile file_;
};

}  // namespace game
