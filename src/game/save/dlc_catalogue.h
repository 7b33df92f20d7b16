#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/asset.h"
#include "engine/scene/type.h"
#include "game/framework/flow_status_logic.h"

namespace game {

/// One level of a chapter set.
struct KestrumDlcLevelData {
  static void Describe(engine::Type<KestrumDlcLevelData>& type);

  std::string TagLevelName;
  std::string TagTimeLine;
  std::string TagLevelSceneName;
  std::string PathOfLevelVideo;
};

/// One downloadable chapter set.
struct KestrumDLCData {
  static void Describe(engine::Type<KestrumDLCData>& type);

  /// Null for a level that the set does not have.
  const KestrumDlcLevelData* GetDlcLevelData(int n) const;
  std::string GetDlcResourcePath() const;
  std::string GetDlcScenePath() const;
  std::string GetTotalCreditPath() const;

  std::uint32_t DLCAppid = 0;
  std::string TagDLCName;
  std::string DLCSN;
  std::string DlcCreditsResourcePath;
  std::vector<KestrumDlcLevelData> LstDlcLevelData;
  /// Begins with "StreamingAssets/". The three bundle paths are relative to it.
  std::string DLCMainResourcePath;
  std::string DLCEditorPath;
  std::string DLCEditorTimelinePath;
  std::string DLCCreditDataName;
  std::string DlcResourcePath;
  std::string DlcScenePath;
  std::string DlcTransitionSceneName;
  std::string DLCPosterName;
  std::string DLCMainEditorPath;
  std::vector<FlowStatusLogic> FlowStatusLogicList;
  int CurringFlowStatusLogicIndex = 0;
  engine::SoundId DLCCreditMusic;
  engine::SoundId DLCCreditMusicNoneSwitchStop;
  bool SwitchMusic = false;
  std::string DLCCreditMusicGroup;
  std::string DLCCreditMusicStart;
  std::string DLCCreditMusicEnd;
  bool SupportEnglish = false;
  bool IsResLoaded = false;
  bool IsSceneLoaded = false;
};

/// The catalogue of chapter sets: first the free one, then the second.
struct KestrumDLCInfo {
  static void Describe(engine::Type<KestrumDLCInfo>& type);

  /// Null for an id that is not listed.
  KestrumDLCData* GetDlcData(std::uint32_t appid);
  const KestrumDLCData* GetDlcData(std::uint32_t appid) const;
  bool IsFreeDlc(std::uint32_t appid) const;
  bool IsSecondDlc(std::uint32_t appid) const;
  /// The story seconds of the free set's first stage in the current language.
  double GetDurationOfFreeDlcLevel() const;

  bool IsDlcResLoaded(std::uint32_t appid) const;
  bool IsDlcSceneLoaded(std::uint32_t appid) const;
  void SetDlcResLoaded(std::uint32_t appid);
  void SetDlcSceneLoaded(std::uint32_t appid);

  double DurationOfFreeDlcLevel01 = 0;
  double DurationOfFreeDlcLevel01_EN = 0;
  bool DLCLoadFinished = false;
  std::vector<KestrumDLCData> LstDlcData;
};

/// The catalogue as a data asset, with the same lookups. The game reads its catalogue from the global manager instead.
class DLCInfoData final : public engine::Asset, public KestrumDLCInfo {
 public:
  static void Describe(engine::Type<DLCInfoData>& type);

  std::vector<FlowStatusLogic> FlowStatusLogicList;
  int CurringFlowStatusLogicIndex = 0;
};

}  // namespace game
