/*
 * Passes bundle requests on to the bundle manager held here, whose map decides whether a file must
 * be opened. On construction it loads three start-up bundles, with paths taken from the global
 * manager. The asset template in the header builds on these calls and reports an asset it cannot
 * get.
 */
#include "game/framework/resources/kestrum_resource_mgr.h"

#include "game/framework/global_manager.h"

namespace game {

KestrumResourceMgr::KestrumResourceMgr() {
  // With no registered global manager nothing is loaded yet, and bundles open on their first
  // request.
  if (const GlobalManager* global = GlobalManager::GetInstance()) LoadFirstBundles(*global);
}

KestrumResourceMgr::KestrumResourceMgr(const GlobalManager& global) { LoadFirstBundles(global); }

void KestrumResourceMgr::LoadFirstBundles(const GlobalManager& global) {
  for (const std::string* path :
       {&global.AssetBundleFinUIExPath, &global.AssetBundleTemplates, &global.AssetBundleFonts}) {
    // The result can be dropped: an opened bundle stays in the map, and a failed one is tried
    // again when next asked for.
    if (!path->empty()) m_assetBundleMgr.GetAssetBundle(*path);
  }
}

engine::Bundle* KestrumResourceMgr::LoadKestrumAssetBundle(const std::string& strBundlePrefix,
                                                           const std::string& strPath) {
  // The two are joined without a separator, and the joined string is the key: "ui/" and "fonts"
  // give "ui/fonts", which unloading needs too.
  return m_assetBundleMgr.GetAssetBundle(strBundlePrefix + strPath);
}

engine::Bundle* KestrumResourceMgr::GetAssetBundleFromMgr(const std::string& strPath) {
  return m_assetBundleMgr.GetAssetBundle(strPath);
}

void KestrumResourceMgr::LoadAsynData(const std::string& strABPath, engine::Callback<> callback) {
  engine::LogInfo("start LoadAsynData");
  m_assetBundleMgr.LoadAssetBundleAsyn(strABPath, std::move(callback));
}

void KestrumResourceMgr::LoadAsynData(const std::string& strABPath, engine::Callback<std::uint32_t> callback,
                                      std::uint32_t unAppid) {
  engine::LogInfo("start LoadAsynData");
  m_assetBundleMgr.LoadAssetBundleAsyn(strABPath, std::move(callback), unAppid);
}

void KestrumResourceMgr::UnloadAssetBundleFromMgr(const std::string& strPath,
                                                  const engine::Callback<const std::string&>& callback) {
  m_assetBundleMgr.UnloadAssetBundle(strPath, callback);
}

void KestrumResourceMgr::ReportMissing(const std::string& strFileName) {
  engine::LogInfo("KestrumResourceMgr LoadResource {0} fail", strFileName);
  engine::LogInfo("LoadResource objReturn is null");
}

}  // namespace game
