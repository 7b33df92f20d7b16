/*
 * Describes the catalogue of downloadable chapter sets to the type registry and answers lookups in
 * it. Most queries find a set by its app id through GetDlcData and treat an unlisted id as not
 * loaded or as null. The free and second sets are known by their place in the list, so its order
 * carries meaning. The loaded flags live in the catalogue entries themselves and are raised here,
 * never lowered.
 */
#include "game/save/dlc_catalogue.h"

#include "game/framework/localization/localization_manager.h"

namespace game {

void KestrumDlcLevelData::Describe(engine::Type<KestrumDlcLevelData>& type) {
  type.Field("TagLevelName", &KestrumDlcLevelData::TagLevelName)
      .Field("TagTimeLine", &KestrumDlcLevelData::TagTimeLine)
      .Field("TagLevelSceneName", &KestrumDlcLevelData::TagLevelSceneName)
      .Field("PathOfLevelVideo", &KestrumDlcLevelData::PathOfLevelVideo);
}

void KestrumDLCData::Describe(engine::Type<KestrumDLCData>& type) {
  type.Field("DLCAppid", &KestrumDLCData::DLCAppid)
      .Field("TagDLCName", &KestrumDLCData::TagDLCName)
      .Field("DLCSN", &KestrumDLCData::DLCSN)
      .Field("DlcCreditsResourcePath", &KestrumDLCData::DlcCreditsResourcePath)
      .Field("LstDlcLevelData", &KestrumDLCData::LstDlcLevelData)
      .Field("DLCMainResourcePath", &KestrumDLCData::DLCMainResourcePath)
      .Field("DLCEditorPath", &KestrumDLCData::DLCEditorPath)
      .Field("DLCEditorTimelinePath", &KestrumDLCData::DLCEditorTimelinePath)
      .Field("DLCCreditDataName", &KestrumDLCData::DLCCreditDataName)
      .Field("DlcResourcePath", &KestrumDLCData::DlcResourcePath)
      .Field("DlcScenePath", &KestrumDLCData::DlcScenePath)
      .Field("DlcTransitionSceneName", &KestrumDLCData::DlcTransitionSceneName)
      .Field("DLCPosterName", &KestrumDLCData::DLCPosterName)
      .Field("DLCMainEditorPath", &KestrumDLCData::DLCMainEditorPath)
      .Field("FlowStatusLogicList", &KestrumDLCData::FlowStatusLogicList)
      .Field("CurringFlowStatusLogicIndex", &KestrumDLCData::CurringFlowStatusLogicIndex)
      .Field("DLCCreditMusic", &KestrumDLCData::DLCCreditMusic)
      .Field("DLCCreditMusicNoneSwitchStop", &KestrumDLCData::DLCCreditMusicNoneSwitchStop)
      .Field("SwitchMusic", &KestrumDLCData::SwitchMusic)
      .Field("DLCCreditMusicGroup", &KestrumDLCData::DLCCreditMusicGroup)
      .Field("DLCCreditMusicStart", &KestrumDLCData::DLCCreditMusicStart)
      .Field("DLCCreditMusicEnd", &KestrumDLCData::DLCCreditMusicEnd)
      .Field("SupportEnglish", &KestrumDLCData::SupportEnglish)
      .Field("IsResLoaded", &KestrumDLCData::IsResLoaded)
      .Field("IsSceneLoaded", &KestrumDLCData::IsSceneLoaded);
}

// With three levels, 0 to 2 give an entry, while -1 and 3 give null. The sign is tested before the
// cast to an unsigned index. The pointer lasts only as long as the list is not changed.
const KestrumDlcLevelData* KestrumDLCData::GetDlcLevelData(int n) const {
  return n >= 0 && n < static_cast<int>(LstDlcLevelData.size()) ? &LstDlcLevelData[static_cast<std::size_t>(n)]
                                                                : nullptr;
}

// The three paths are joined with one slash, so neither part should bring its own:
// "StreamingAssets/a" and "b" give "StreamingAssets/a/b". An empty second part leaves the slash at
// the end.
std::string KestrumDLCData::GetDlcResourcePath() const { return DLCMainResourcePath + "/" + DlcResourcePath; }
std::string KestrumDLCData::GetDlcScenePath() const { return DLCMainResourcePath + "/" + DlcScenePath; }
std::string KestrumDLCData::GetTotalCreditPath() const { return DLCMainResourcePath + "/" + DlcCreditsResourcePath; }

void KestrumDLCInfo::Describe(engine::Type<KestrumDLCInfo>& type) {
  type.Field("DurationOfFreeDlcLevel01", &KestrumDLCInfo::DurationOfFreeDlcLevel01)
      .Field("DurationOfFreeDlcLevel01_EN", &KestrumDLCInfo::DurationOfFreeDlcLevel01_EN)
      .Field("DLCLoadFinished", &KestrumDLCInfo::DLCLoadFinished)
      .Field("LstDlcData", &KestrumDLCInfo::LstDlcData);
}

// Returns the first entry with the id. The pointer leads into LstDlcData, so adding or removing
// sets can leave it dangling.
KestrumDLCData* KestrumDLCInfo::GetDlcData(std::uint32_t appid) {
  for (KestrumDLCData& dlc : LstDlcData) {
    if (dlc.DLCAppid == appid) return &dlc;
  }
  return nullptr;
}

const KestrumDLCData* KestrumDLCInfo::GetDlcData(std::uint32_t appid) const {
  // Shares the search above. The cast is sound because that overload changes nothing itself, and
  // the result becomes const again on return.
  return const_cast<KestrumDLCInfo*>(this)->GetDlcData(appid);
}

// An empty catalogue has neither set, whatever the id.
bool KestrumDLCInfo::IsFreeDlc(std::uint32_t appid) const {
  // The emptiness test must come first, as it keeps index 0 from being read in an empty list.
  return !LstDlcData.empty() && LstDlcData[0].DLCAppid == appid;
}

bool KestrumDLCInfo::IsSecondDlc(std::uint32_t appid) const {
  // A catalogue with one set has no second one, so the answer is false for every id.
  return LstDlcData.size() >= 2 && LstDlcData[1].DLCAppid == appid;
}

// Language 0 and a missing LocalizationManager both give the first duration, language 1 gives the
// _EN one, and any other id gives 1.0 second.
double KestrumDLCInfo::GetDurationOfFreeDlcLevel() const {
  const LocalizationManager* texts = LocalizationManager::Instance();
  const int language = texts ? texts->currentLanguageID : 0;
  if (language == 0) return DurationOfFreeDlcLevel01;
  if (language == 1) return DurationOfFreeDlcLevel01_EN;
  return 1.0;
}

// False both for a set not yet loaded and for an id that is not listed, so callers cannot tell the
// two apart.
bool KestrumDLCInfo::IsDlcResLoaded(std::uint32_t appid) const {
  const KestrumDLCData* dlc = GetDlcData(appid);
  return dlc && dlc->IsResLoaded;
}

bool KestrumDLCInfo::IsDlcSceneLoaded(std::uint32_t appid) const {
  const KestrumDLCData* dlc = GetDlcData(appid);
  return dlc && dlc->IsSceneLoaded;
}

void KestrumDLCInfo::SetDlcResLoaded(std::uint32_t appid) {
  // Marks every entry with this id, whereas SetDlcSceneLoaded marks the first alone. The queries
  // read the first entry, so both are seen by them.
  for (KestrumDLCData& dlc : LstDlcData) {
    if (dlc.DLCAppid == appid) dlc.IsResLoaded = true;
  }
}

void KestrumDLCInfo::SetDlcSceneLoaded(std::uint32_t appid) {
  if (KestrumDLCData* dlc = GetDlcData(appid)) dlc->IsSceneLoaded = true;
}

void DLCInfoData::Describe(engine::Type<DLCInfoData>& type) {
  // The inherited catalogue fields are registered again under this type, next to the two flow
  // fields that the asset adds. A field added to KestrumDLCInfo needs a line here too.
  type.Field("DurationOfFreeDlcLevel01", &DLCInfoData::DurationOfFreeDlcLevel01)
      .Field("DurationOfFreeDlcLevel01_EN", &DLCInfoData::DurationOfFreeDlcLevel01_EN)
      .Field("DLCLoadFinished", &DLCInfoData::DLCLoadFinished)
      .Field("LstDlcData", &DLCInfoData::LstDlcData)
      .Field("FlowStatusLogicList", &DLCInfoData::FlowStatusLogicList)
      .Field("CurringFlowStatusLogicIndex", &DLCInfoData::CurringFlowStatusLogicIndex);
}

}  // namespace game
