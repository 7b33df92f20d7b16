/*
 * Opens bundle files, at once or in the background, and keeps them in one map from path to open
 * bundle. Both ways refuse a path that climbs out, turn the rest into a file name and store the
 * result under the caller's own spelling, so two spellings of one file make two entries. A failed
 * load stores nothing, and the next request tries again. Unloading closes the bundle and forgets
 * its entry.
 */
#include "game/framework/resources/asset_bundle_manager.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/framework/generic_helper.h"
#include "game/framework/global_manager.h"

namespace game {

namespace {

/// Whether a bundle path climbs out of its folder.
bool LeavesFolder(std::string_view path) {
  // Only a whole part counts: "ui/../x" is refused, while "ui/a..b" passes.
  for (const std::string_view part : engine::Split(path, '/')) {
    if (part == "..") return true;
  }
  return false;
}

}  // namespace

std::string AssetBundleManager::_combineString(std::string_view strPath) {
  // "StreamingAssets/ui/fonts" becomes "ui/fonts" under the streaming folder, while a plain
  // "ui/fonts" lies under the data folder.
  const bool streaming = strPath.starts_with(kStreamingAssetsPrefix);
  if (streaming) strPath.remove_prefix(kStreamingAssetsPrefix.size());
  const std::string& folder = streaming ? engine::StreamingAssetsPath() : engine::DataPath();
  return engine::ReplaceAll(engine::ReplaceAll(folder + "/" + std::string(strPath), "\\", "/"), "//", "/");
}

engine::Bundle* AssetBundleManager::GetAssetBundle(const std::string& strPath) {
  const auto cached = m_dictAssetBundle.find(strPath);
  // A key can exist while its reference is empty; that case loads again, just like a missing key.
  engine::Bundle* bundle = cached == m_dictAssetBundle.end() ? nullptr : cached->second.Get();
  if (!bundle) bundle = _loadAsset(strPath);
  if (bundle) m_dictAssetBundle[strPath] = bundle;
  engine::LogInfo("[AssetBundleManager] AssetBundle GetAssetBundle {0}", strPath);
  return bundle;
}

bool AssetBundleManager::IsABLoaded(const std::string& strPath) const {
  const auto cached = m_dictAssetBundle.find(strPath);
  return cached != m_dictAssetBundle.end() && cached->second;
}

bool AssetBundleManager::IsSafe(const std::string& strPath) {
  // Backslashes must become slashes first, because the check splits on slashes and would miss the
  // climb in "..\x".
  const std::string relative = engine::ReplaceAll(strPath, "\\", "/");
  if (!LeavesFolder(relative)) return true;
  engine::LogError("The bundle path \"{}\" leaves its folder", strPath);
  return false;
}

engine::Bundle* AssetBundleManager::_loadAsset(const std::string& strPath) {
  if (!IsSafe(strPath)) return nullptr;
  const std::string file = _combineString(strPath);
  engine::LogInfo("[AssetBundleManager] loadpath path = {0}", file);
  return engine::OpenBundle(file);
}

void AssetBundleManager::LoadAssetBundleAsyn(const std::string& strPath, engine::Callback<> ac) {
  if (IsABLoaded(strPath)) return;
  engine::LogInfo("[AssetBundleManager] LoadAssetBundleAsyn {0}", strPath);
  // The load must outlive the scene that asked for it.
  engine::Routine load = _loadAssetAsyn(strPath, std::move(ac));
  if (GlobalManager* host = GlobalManager::GetInstance()) {
    host->StartRoutine(std::move(load));
  } else {
    GenericHelper::StartRoutine(std::move(load));
  }
}

void AssetBundleManager::LoadAssetBundleAsyn(const std::string& strPath, engine::Callback<std::uint32_t> ac,
                                             std::uint32_t unAppid) {
  LoadAssetBundleAsyn(strPath, {this, [ac, unAppid] { ac(unAppid); }});
}

// The path is taken by value because the routine can still be running when the caller's string is
// gone.
engine::Routine AssetBundleManager::_loadAssetAsyn(std::string strPath, engine::Callback<> ac) {
  const engine::Ref<AssetBundleManager> self = this;
  const std::string file = _combineString(strPath);
  const auto load = IsSafe(strPath) ? engine::OpenBundleInBackground(file) : nullptr;
  if (load) co_await load;

  engine::LogInfo("[AssetBundleManager] _loadAssetAsyn combine {0}", file);
  // The cache may have gone while the file was read.
  if (load && load->bundle && !self) load->bundle->Close();
  if (!load || !load->bundle || !self) {
    engine::LogInfo("[AssetBundleManager] _loadAssetAsyn fail {0} # {1}", strPath, file);
    co_return;
  }
  // Another load of the same path may have got there first.
  engine::Ref<engine::Bundle>& cached = m_dictAssetBundle[strPath];
  // The stored bundle stays, since callers may hold it, and the duplicate is closed; the callback
  // runs either way.
  if (cached) {
    load->bundle->Close();
  } else {
    cached = load->bundle;
  }
  engine::LogInfo("[AssetBundleManager] _loadAssetAsyn succeed {0} # {1}", strPath, file);
  ac();
}

void AssetBundleManager::UnloadAssetBundle(const std::string& strPath,
                                           const engine::Callback<const std::string&>& unload) {
  // The entry leaves the map before the callback runs, so IsABLoaded is already false there. An
  // unknown path gets no callback, but an entry with an empty reference does.
  const auto entry = m_dictAssetBundle.extract(strPath);
  if (!entry) return;
  if (entry.mapped()) entry.mapped()->Close();
  unload(strPath);
}

}  // namespace game
