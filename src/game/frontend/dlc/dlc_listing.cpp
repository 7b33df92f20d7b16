/*
 * Answers questions about chapter sets: which ones to list, which entry and poster belong to one,
 * and where an id stands. The catalogue is read through the global manager on each call, and
 * without a manager the results are empty or null.
 */
#include "game/frontend/dlc/dlc_listing.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/save/dlc_catalogue.h"

namespace game {

std::vector<std::uint32_t> ListedDlcIds() {
  std::vector<std::uint32_t> ids;
  const GlobalManager* global = GlobalManager::Instance();
  if (!global) return ids;
  const bool all_languages = !IsEnglish() && !global->ForceSkipNosupportEnglishDlc;
  for (const KestrumDLCData& dlc : global->DLCInfoIns.LstDlcData) {
    // With set 10 in English and set 20 without it, an English game lists only 10; GMCmdFlag
    // brings 20 back.
    if (all_languages || dlc.SupportEnglish || global->GMCmdFlag) ids.push_back(dlc.DLCAppid);
  }
  return ids;
}

KestrumDLCData* DlcDataOf(std::uint32_t appid) {
  GlobalManager* global = GlobalManager::Instance();
  return global ? global->DLCInfoIns.GetDlcData(appid) : nullptr;
}

// In {10, 20, 30} the id 20 gives 1 and 40 gives -1. A repeated id gives its first place.
int PlaceOf(const std::vector<std::uint32_t>& ids, std::uint32_t appid) {
  const auto found = std::find(ids.begin(), ids.end(), appid);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

engine::Texture* LoadDlcPoster(const KestrumDLCData& dlc) {
  GlobalManager* global = GlobalManager::Instance();
  if (!global) return nullptr;
  return global->LoadResourceFromMgr<engine::Texture>(dlc.DlcResourcePath, dlc.DLCPosterName, ".PNG",
                                                      dlc.DLCMainEditorPath + "/Other/Img/UI",
                                                      dlc.DLCMainResourcePath + "/");
}

}  // namespace game
