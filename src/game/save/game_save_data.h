#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/localization/localization_manager.h"
#include "game/save/dlc_total_info.h"
#include "game/save/level_save_data.h"

namespace game {

/// The choices of the ending. They last for the run and are never stored.
struct TheLastQuestion {
  /// Clears the choices and keeps the two answered flags.
  void ResetLastQuestionData();

  bool IsLodger = false;
  bool IsDetective = false;
  bool IsOtherActor = false;
  bool ChooseMedicine = false;
  bool ChooseAshtray = false;
  bool LastQuestionAnswered = false;
  bool Level5QuestionAnswered = false;
};

/// The main save record: settings and progress. A base level is played on a working copy of its record, which every
/// write copies back.
class KestrumGameSaveData {
 public:
  static constexpr int MaxCountsOfAnswer = KestrumLevelSaveData::kAnswerCount;
  static constexpr int MaxCountsOfActor = KestrumLevelSaveData::kActorCount;
  static constexpr int MaxCountsOfLevel = 6;
  static constexpr int MaxLevelCounts = 5;
  static constexpr int MaxCountsOfNoteBookElement = 10;
  static constexpr int MaxLengthOfNoteBookContext = 30;
  static constexpr std::string_view LevelNoRoomInfo = "none";
  static constexpr char RoomNoPast = '0';

  static void Describe(engine::Type<KestrumGameSaveData>& type);
  KestrumGameSaveData();

  /// Nothing, and the reason in `error`, unless the text is a JSON object. What is missing or of the wrong type keeps
  /// its constructor value.
  static std::optional<KestrumGameSaveData> FromJson(std::string_view text, std::string& error);
  std::string ToJson() const;

  DlcTotalInfo* GetDlcInfo() { return &DLCTotalInfoIns; }
  /// The progress of the facade's current DLC, or null.
  DlcInstance* CurrentDlcInstance();
  /// The working copy in the base game; in a DLC its current level's record, or null.
  KestrumLevelSaveData* GetCurrentLevelSave();
  KestrumLevelSaveData* GetCurrentBaseLevelSave() { return &m_currentSave; }
  /// The stored record itself; null outside the array.
  KestrumLevelSaveData* GetOriginalLevelSaveData(int n);

  // The working copy. It goes back only into the stored record that it was loaded from, and only once one was.
  /// Loads the working copy from `CurrentLevelID`; a value out of range is logged and means no level, as -1 does.
  bool SetCurrentSaveData();
  /// Whether the working copy holds a stored record of the base game.
  bool HasCurrentBaseLevel() const { return m_currentSlot >= 0 && m_currentSlot < MaxCountsOfLevel; }
  void SaveCurrentLevelDataToArray();
  void SwitchCurrentLevelSave(int n);
  void GotoNextLevel();
  void CheckFirstRun();

  void NewGame();
  bool InitDlcSaveDataIfNotExist(std::uint32_t appid);
  void SaveDataChangeActor(int actor, int key);
  void RemoveNameAnswerData(int level);
  void RemoveAllLevelNameAnswerData();

  // The rooms entered: one mark for each room of a base level.
  void InitLevelRoomInfo(int level, int room_count);
  void UpdateRoomInfo(int level, int room);
  bool IsAllRoomPast() const;

  void InitTutorialFinishedCounts() { TutorialFinishedCounts = 0; }
  void IncreaseTutorialFinishedCounts();
  int GetTutorialFinishedCounts() const { return TutorialFinishedCounts; }
  void SetTutorialFinishedCounts(int count) { TutorialFinishedCounts = count; }
  void ChangeLanguage(LocalizationManager::LocalizationLanguageTag tag) { Language = static_cast<int>(tag); }
  void ChangeDts(bool surround) { SoundDTS = surround; }

  bool IsFinalLevel() const;
  bool IsGameFinishedFunc() const { return IsGameFinished; }
  void SetGameFinished();
  void SetShowMovieSkip();
  void SetShowDlcMovieSkip(bool skippable);
  /// Only reads, despite its name.
  bool SetNeedShowMovieSkip() const { return NeedShowMovieSkip; }
  bool GetCurrentDlcMovieSkip();
  bool GetCurrentDlcEstimationFinished();

  TheLastQuestion* GetLastQuestion() { return &m_lastQuestion; }
  void CreateLastQuestion() { m_lastQuestion = {}; }
  void ResetLastQuestion() { m_lastQuestion.ResetLastQuestionData(); }
  bool Level5Answered() const { return m_lastQuestion.Level5QuestionAnswered; }
  bool LastQuestionAnswered() const { return m_lastQuestion.LastQuestionAnswered; }

  // Stored in saves under these spellings, in this order.
  bool IsPlayerFirstSetting = true;
  int Language = 0;
  int Controller = 0;
  float SoundVolumn = 0.5f;
  bool SoundDTS = true;
  float testSerialize = 0;
  int CurrentLevelID = -1;
  bool IsGameFinished = false;
  bool OpenLevelChoose = false;
  bool IsGuideFinished = false;
  StoredArray<KestrumLevelSaveData, MaxCountsOfLevel> ArrayLevelSave;
  StoredArray<std::string, MaxLevelCounts> ArrayAllLevelAllRooms;
  int TutorialFinishedCounts = 0;
  bool NeedShowMovieSkip = false;
  bool NeedShowDlcMovieSkip = false;
  std::vector<int> testLst;
  DlcTotalInfo DLCTotalInfoIns;

 private:
  void NewBaseGame();
  void NewDlcGame();
  void ResetLevels();
  void RemoveDlcNameAnswerData();
  void LoadWorkingCopy(int slot);

  KestrumLevelSaveData m_currentSave;
  /// The stored record that the working copy was loaded from, or -1.
  int m_currentSlot = -1;
  TheLastQuestion m_lastQuestion;
};

}  // namespace game
