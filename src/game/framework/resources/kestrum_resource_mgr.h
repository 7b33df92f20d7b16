#pragma once

#include <cstdint>
#include <string>

#include "game/framework/resources/asset_bundle_manager.h"

namespace game {

class GlobalManager;

/// Hands out assets by bundle and name. The global manager owns it.
class KestrumResourceMgr {
 public:
  /// Loads the registered global manager's picture, template and font bundles.
  KestrumResourceMgr();
  /// The same for a global manager that has not registered yet, such as one that is waking.
  explicit KestrumResourceMgr(const GlobalManager& global);

  /// T is an asset class, or SceneObject for a template. The asset's type decides its extension.
  template <class T>
  T* LoadResource(const std::string& strPath, const std::string& strFileName, const std::string& /*strPostFix*/,
                  const std::string& /*strEditorPath*/, const std::string& strBundlePrefix) {
    engine::Bundle* bundle = LoadKestrumAssetBundle(strBundlePrefix, strPath);
    T* asset = bundle ? bundle->Load<T>(strFileName) : nullptr;
    if (!asset) ReportMissing(strFileName);
    return asset;
  }

  engine::Bundle* LoadKestrumAssetBundle(const std::string& strBundlePrefix, const std::string& strPath);
  engine::Bundle* GetAssetBundleFromMgr(const std::string& strPath);
  void LoadAsynData(const std::string& strABPath, engine::Callback<> callback);
  void LoadAsynData(const std::string& strABPath, engine::Callback<std::uint32_t> callback, std::uint32_t unAppid);
  void UnloadAssetBundleFromMgr(const std::string& strPath, const engine::Callback<const std::string&>& callback);
  bool IsStreamAsset() const { return true; }

 private:
  void LoadFirstBundles(const GlobalManager& global);
  static void ReportMissing(const std::string& strFileName);

  AssetBundleManager m_assetBundleMgr;
};

}  // namespace game
