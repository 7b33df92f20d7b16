#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/save/level_save_data.h"

namespace game {

/// The saved progress of one chapter set.
struct DlcInstance {
  static void Describe(engine::Type<DlcInstance>& type);

  /// Starts the levels afresh. The finished flag and the flow index stay.
  void InitDlcInstance();
  void SetCurLevel(int level) { m_nCurrentLevel = level; }
  int GetCurLevel() const { return m_nCurrentLevel; }
  void SetLevelActorInfo(int level, int actor, int key);
  /// By LevelID; null when there is none.
  KestrumLevelSaveData* GetLevelData(int level);

  bool IsDlcFinished = false;
  std::uint32_t DLCID = 0;
  std::vector<KestrumLevelSaveData> LstDlcLevelData;
  int CurrentFlowStatusLogicIndex = 0;
  bool NeedShowDlcMovieSkip = false;
  /// The level that "the current level record" means.
  int DlcSpecificLevelID = 0;

  /// The level last selected in this run. Not stored.
  int m_nCurrentLevel = 0;
};

/// The DLC part of the save. Every change to a stored field writes the file through the facade.
struct DlcTotalInfo {
  static void Describe(engine::Type<DlcTotalInfo>& type);

  /// Null without an entry.
  DlcInstance* GetDlcInstance(std::uint32_t appid);
  bool HasAppidData(std::uint32_t appid) { return GetDlcInstance(appid) != nullptr; }
  /// Adds an entry for every catalogue DLC that has none.
  void InitDLCInstaceDatas();
  void InitDlcInstance(std::uint32_t appid, int level_count);
  void UpdateDlcInsLevel(std::uint32_t appid, int level);
  void SetDlcActorInfo(std::uint32_t appid, int level, int actor, int key);
  /// The current level's record in the current DLC, or null.
  KestrumLevelSaveData* GetDlcLevelSaveData();

  // The stages of the free set.
  bool NeedPlayForceTimeLine() const { return FreeDlc_PlayForceTimeLine; }
  bool IsFreeDlcForceTimeLine() const { return FreeDlc_IsForceTimeLineFinish; }
  bool IsFDLv2Finish() const { return FreeDlc_Level2nd; }
  bool IsFreeDlcLevel2ndOver() const { return FreeDlc_Lv2ndVideoOver; }
  void SetFDPlayForceTimeLine();
  void SetFreeDlcForceTimeLineFinish();
  void SetFDLv2Finish();
  void SetFDLv2VideoFinish();
  bool IsFDLevel01() const;
  bool IsFDLevel01TimeLine() const;
  bool IsFDLevel02() const;

  /// Clears the free set's stages.
  void InitFreeDlcSaveData();
  /// Clears the free set's stages and special answers.
  void InitFreeDlcSpData();
  /// Clears the second set's special answers and flow index.
  void InitSecondDlcSpData();

  void UpdateFreeDlcAnswer1(const std::string& answer);
  void UpdateFreeDlcAnswer2(const std::string& answer);
  void UpdateFreeDlcAnswer3(const std::string& answer);
  void UpdateSecondDlcAnswer1(const std::string& answer);
  void UpdateSecondDlcAnswer2(const std::string& answer);
  void UpdateSecondDlcAnswer3(const std::string& answer);
  const std::string& GetFreeDlcAnswer1() const { return FreeDlc_Answer1; }
  const std::string& GetFreeDlcAnswer2() const { return FreeDlc_Answer2; }
  const std::string& GetFreeDlcAnswer3() const { return FreeDlc_Answer3; }
  const std::string& GetSecondDlcAnswer1() const { return SecondDlc_Answer1; }
  const std::string& GetSecondDlcAnswer2() const { return SecondDlc_Answer2; }
  const std::string& GetSecondDlcAnswer3() const { return SecondDlc_Answer3; }

  bool FreeDlc_PlayForceTimeLine = false;
  bool FreeDlc_IsForceTimeLineFinish = false;
  bool FreeDlc_Level2nd = false;
  bool FreeDlc_Lv2ndVideoOver = false;
  std::vector<DlcInstance> LstDlcData;
  /// For each name slot its key index in two digits, or "-1"; empty when never answered.
  std::string FreeDlc_Answer1;
  std::string FreeDlc_Answer2;
  std::string FreeDlc_Answer3;
  std::string SecondDlc_Answer1;
  std::string SecondDlc_Answer2;
  std::string SecondDlc_Answer3;
  int DlcLevelID = 0;
};

}  // namespace game
