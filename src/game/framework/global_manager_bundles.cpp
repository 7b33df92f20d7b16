#include "game/framework/global_manager.h"

namespace game {

namespace {

/// The start menu's bundles, in the order in which they are unloaded and loaded again, each with its chapter set's id
/// (0 for those of the base game).
std::vector<std::pair<std::string, std::uint32_t>> StartMenuBundles(const GlobalManager& global) {
  std::vector<std::pair<std::string, std::uint32_t>> bundles = {
      {global.LevelPictureABPath, 0}, {global.LevelSceneABPath, 0}, {global.AssetBundleMoviePath, 0}};
  for (const KestrumDLCData& dlc : global.DLCInfoIns.LstDlcData) {
    bundles.emplace_back(dlc.GetDlcScenePath(), dlc.DLCAppid);
    bundles.emplace_back(dlc.GetDlcResourcePath(), dlc.DLCAppid);
  }
  return bundles;
}

}  // namespace

void GlobalManager::LoadAsynData(const std::string& strAbPath, engine::Callback<> acAction) {
  if (!m_ResMgr) return;
  m_ResMgr->LoadAsynData(strAbPath, {this, [this, strAbPath, acAction] {
                                       acAction();
                                       ab_load_successly(strAbPath);
                                     }});
}

void GlobalManager::LoadAsynData(const std::string& strAbPath, engine::Callback<std::uint32_t> acAction,
                                 std::uint32_t unAppid) {
  if (!m_ResMgr) return;
  m_ResMgr->LoadAsynData(strAbPath,
                         {this,
                          [this, strAbPath, acAction](std::uint32_t appid) {
                            acAction(appid);
                            ab_load_successly(strAbPath);
                          }},
                         unAppid);
}

void GlobalManager::UnloadAssetBundle(bool isUnload) {
  if (!CanResetAssetBundle || !m_ResMgr) return;
  for (const auto& [path, appid] : StartMenuBundles(*this)) {
    if (isUnload) {
      m_ResMgr->UnloadAssetBundleFromMgr(path, {this, &GlobalManager::ab_unload_successly});
    } else if (appid == 0) {
      LoadAsynData(path, engine::Callback<>{});
    } else {
      LoadAsynData(path, engine::Callback<std::uint32_t>{}, appid);
    }
  }
  // Assets belong to the bundle they came from and were released with it; nothing else holds loose ones.
}

void GlobalManager::UnloadData(const std::string& s, engine::Callback<const std::string&> unloaded) {
  if (m_ResMgr) m_ResMgr->UnloadAssetBundleFromMgr(s, unloaded);
}

bool GlobalManager::IsStreamAsset() const { return m_ResMgr && m_ResMgr->IsStreamAsset(); }

void GlobalManager::ab_load_successly(const std::string& s) {
  // A bundle that was never unloaded is not tracked.
  if (const auto tracked = AB_LoadSuccessly.find(s); tracked != AB_LoadSuccessly.end()) tracked->second = true;
  CheckABIsLoadSuccessly();
}

void GlobalManager::ab_unload_successly(const std::string& s) {
  AB_LoadSuccessly[s] = false;
  CheckABIsLoadSuccessly();
}

void GlobalManager::CheckABIsLoadSuccessly() {
  loadAssetBundleSuccessly = std::ranges::all_of(AB_LoadSuccessly, [](const auto& entry) { return entry.second; });
}

}  // namespace game
