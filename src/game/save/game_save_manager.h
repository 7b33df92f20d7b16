#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/framework/mono_singleton.h"
#include "game/save/game_save_data.h"

namespace game {

class IPlatformGameSave;

/// The only way into the main save. An operation that changes the record rewrites the file at once, unless it says
/// otherwise. Without a record, or a current level record, getters give -1, false, 0 or an empty text.
class GameSaveManager final : public MonoSingleton<GameSaveManager> {
 public:
  static void Describe(engine::Type<GameSaveManager>& type);
  GameSaveManager();
  ~GameSaveManager() override;

  /// Reads the file; the record is ready when this returns.
  void InitGameSaveManager();
  bool IsGameSaveDataInitSuccess() const { return m_bSaveDataInitSuccess; }
  /// Null until InitGameSaveManager; after that the address never changes.
  KestrumGameSaveData* GetSaveData() const { return m_saveData.get(); }
  /// The record of the level being played, or null.
  KestrumLevelSaveData* CurrentLevel() const;
  /// Writes the file, for callers that changed the record themselves.
  void ExecuteSaveData() { _saveData(); }
  void _saveData();
  void LoadGame();
  /// The player's reset of all data.
  void InitSaveData();

  /// `after_save` runs after every write and `initialized` when the record has been read; `unused` never runs.
  void RegisteCallBackEvent(engine::Callback<KestrumGameSaveData*> after_save, engine::Callback<> unused,
                            engine::Callback<KestrumGameSaveData*, bool> initialized);
  /// Runs at the end of initialization.
  void RegisteSaveDataInit(engine::Callback<> ready);

  // For the backends.
  void PlatformInitFinished();
  void OnInitGameFinished(const KestrumGameSaveData* record);
  void OnSaveGameFinished();
  void GenerateNoStore();
  void DestroyCurrentSaveGo();

  // Which chapter set is being played. Only the level is stored.
  void SetDlcGame(bool dlc) { m_bDlcGame = dlc; }
  bool IsDlcGame() const { return m_bDlcGame; }
  void SetCurrentDlcID(std::uint32_t appid) { m_unCurrentDlcID = appid; }
  std::uint32_t GetCurrentDlcID() const { return m_unCurrentDlcID; }
  void SetDlcLevelID(int n);
  int GetDlcLevelID() const;
  int GetCurrentDLCFlowStatusLogic() const;
  void UpdateCurrentDLCFlowStatusLogic(int index);

  // Progress.
  void NewGame();
  void SelectLevel(int n);
  void LevelFrontFinished();
  void SetLevelFrontNotFinished();
  void LevelFinished();
  void SetCurrentLevelNotFinished();
  /// Also selects the next level.
  void LevelEstimationFinished();
  void DlcLastLevelFinished();
  void SetGameFinished();
  void SaveDlcMovieSkip();
  int GetCurrentLevelID() const;
  bool IsLevelFinished() const;
  bool IsLevelEstimationFinished() const;
  /// Whether the level has been started.
  bool IsLevelSheelFinished() const;
  bool IsBaseLevelSheelFinished() const;
  bool IsGamePlayed() const;
  bool IsBaseGamePlayed() const;
  bool IsDlcGamePlayed(std::uint32_t appid) const;
  bool IsFinalLevel() const;
  bool IsGameFinished() const;
  bool IsDlcFinished(std::uint32_t appid) const;

  // Names and answers.
  void GameSaveManagerSaveActorInfo(int actor, int key);
  void SetAnswerInfo(int question, const std::string& answer);
  void CleanNameAnswerData();
  void AddWrongResult();
  void ClearWrongResult();
  int GetWrongResult() const;
  void UpdateFreeDlcAnswer1(const std::string& answer);
  void UpdateFreeDlcAnswer2(const std::string& answer);
  void UpdateFreeDlcAnswer3(const std::string& answer);
  void UpdateSecondDlcAnswer1(const std::string& answer);
  void UpdateSecondDlcAnswer2(const std::string& answer);
  void UpdateSecondDlcAnswer3(const std::string& answer);
  std::string GetFreeDlcAnswer1() const;
  std::string GetFreeDlcAnswer2() const;
  std::string GetFreeDlcAnswer3() const;
  std::string GetSecondDlcAnswer1() const;
  std::string GetSecondDlcAnswer2() const;
  std::string GetSecondDlcAnswer3() const;
  TheLastQuestion* GetLastQuestion() const;
  void ResetLastQuestion();
  bool Level5Answered() const;

  // Settings, tutorials and rooms.
  void ChangeLanguage(LocalizationManager::LocalizationLanguageTag tag);
  void ChangeAudioDts(bool surround);
  void GameFirstSettingFinished();
  void InitTutorialFinishedCounts();
  void IncreaseTutorialFinishedCounts();
  int GetTutorialFinishedCounts() const;
  void InitLevelRoomInfo(int level, int room_count);
  void UpdateRoomInfo(int level, int room);
  bool IsAllRoomPast() const;

  // These changes reach the file with the next write.
  void SetTutorialFinishedCounts(int count);
  void SetNextLevelData();
  void SaveAnswerInfo();
  void RemoveLevelNameAndAnswerData(int level);
  void CreateLastQuestion();
  void CheckFirstLaunch();

  // Hooks for a platform that stores comments and notes itself; ours do nothing with them.
  void SaveBulletData(const std::string& data, const std::string& dataPath);
  void LoadBulletData(const std::string& dataPath, engine::Callback<const std::string&> loaded);
  void DeleteBulletData(const std::string& dataPath);
  void DeleteAllBulletData();
  void InsertNamePadData(int, float, const std::string&) {}

  engine::Ref<engine::SceneObject> WinPlatformNoSaveTemplate;
  /// The DLC menu has sent the player to the base game's tutorial.
  bool DlcEnterFlag = false;
  bool IsCheat = false;
  bool IsStoreVersion = false;

 private:
  IPlatformGameSave* Backend() const;
  DlcInstance* FindDlc(std::uint32_t appid) const;
  /// Applies a change to the record, or to the current level's, and writes.
  template <class Change>
  void Edit(Change change);
  template <class Change>
  void EditLevel(Change change);

  engine::CallbackList<KestrumGameSaveData*> m_acLoadCall;
  engine::CallbackList<KestrumGameSaveData*, bool> m_acInitCall;
  engine::CallbackList<> m_acSaveCall;
  engine::CallbackList<> m_acSaveInit;
  std::unique_ptr<IPlatformGameSave> m_iPlatformGameSave;
  /// While it exists, its component is the backend.
  engine::Ref<engine::SceneObject> m_curSaveGo;
  std::unique_ptr<KestrumGameSaveData> m_saveData;
  bool m_bSaveDataInitSuccess = false;
  std::uint32_t m_unCurrentDlcID = 0;
  bool m_bDlcGame = false;
};

/// The live record; null without a facade or before it has read the file.
KestrumGameSaveData* LiveSaveData();
/// The id of the expansion being played; 0 for the main story or without a facade.
std::uint32_t CurrentDlcIdOrMain();

}  // namespace game
