#include "game/framework/resources/asset_bundle_manager.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/framework/global_manager.h"

namespace game {

std::string AssetBundleManager::_combineString(std::string_view strPath) {
  const bool streaming = strPath.starts_with(kStreamingAssetsPrefix);
  if (streaming) strPath.remove_prefix(kStreamingAssetsPrefix.size());
  const std::string& folder = streaming ? engine::StreamingAssetsPath() : engine::DataPath();
  return folder + "/" + engine::ReplaceAll(engine::ReplaceAll(strPath, "\\", "/"), "//", "/");
}

engine::Bundle* AssetBundleManager::GetAssetBundle(const std::string& strPath) {
  const auto cached = m_dictAssetBundle.find(strPath);
  engine::Bundle* bundle = cached == m_dictAssetBundle.end() ? nullptr : cached->second.Get();
  if (!bundle) bundle = _loadAsset(strPath);
  if (bundle) m_dictAssetBundle[strPath] = bundle;
  engine::LogInfo("[AssetBundleManager] AssetBundle GetAssetBundle {0}", strPath);
  return bundle;
}

engine::Bundle* AssetBundleManager::_loadAsset(const std::string& strPath) {
  const std::string file = _combineString(strPath);
  engine::LogInfo("[AssetBundleManager] loadpath path = {0}", file);
  return engine::OpenBundle(file);
}

void AssetBundleManager::LoadAssetBundleAsyn(const std::string& strPath, engine::Callback<> ac) {
  GlobalManager* host = GlobalManager::GetInstance();
  if (IsABLoaded(strPath) || !host) return;
  engine::LogInfo("[AssetBundleManager] LoadAssetBundleAsyn {0}", strPath);
  host->StartRoutine(_loadAssetAsyn(strPath, std::move(ac)));
}

void AssetBundleManager::LoadAssetBundleAsyn(const std::string& strPath, engine::Callback<std::uint32_t> ac,
                                             std::uint32_t unAppid) {
  LoadAssetBundleAsyn(strPath, {this, [ac, unAppid] { ac(unAppid); }});
}

engine::Routine AssetBundleManager::_loadAssetAsyn(std::string strPath, engine::Callback<> ac) {
  const std::string file = _combineString(strPath);
  const auto load = engine::OpenBundleInBackground(file);
  co_await load;

  engine::LogInfo("[AssetBundleManager] _loadAssetAsyn combine {0}", file);
  if (!load->bundle) {
    engine::LogInfo("[AssetBundleManager] _loadAssetAsyn fail {0} # {1}", strPath, file);
    co_return;
  }
  // Another load of the same path may have got there first.
  if (!m_dictAssetBundle.try_emplace(strPath, load->bundle).second) load->bundle->Close();
  engine::LogInfo("[AssetBundleManager] _loadAssetAsyn succeed {0} # {1}", strPath, file);
  ac();
}

void AssetBundleManager::UnloadAssetBundle(const std::string& strPath,
                                           const engine::Callback<const std::string&>& unload) {
  const auto entry = m_dictAssetBundle.extract(strPath);
  if (!entry) return;
  if (entry.mapped()) entry.mapped()->Close();
  unload(strPath);
}

}  // namespace game
