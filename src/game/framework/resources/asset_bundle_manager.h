#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/asset.h"

namespace game {

/// The open bundles, by their path exactly as the caller gave it.
class AssetBundleManager final : public engine::Object {
 public:
  static constexpr std::string_view kStreamingAssetsPrefix = "StreamingAssets/";

  /// The file that a bundle path means.
  static std::string _combineString(std::string_view strPath);

  /// Loads the bundle when it is not cached; null when that fails.
  engine::Bundle* GetAssetBundle(const std::string& strPath);
  /// The callback runs once the bundle has loaded: not when it was cached already, and not on failure.
  void LoadAssetBundleAsyn(const std::string& strPath, engine::Callback<> ac);
  void LoadAssetBundleAsyn(const std::string& strPath, engine::Callback<std::uint32_t> ac, std::uint32_t unAppid);
  bool IsABLoaded(const std::string& strPath) const;
  void UnloadAssetBundle(const std::string& strPath, const engine::Callback<const std::string&>& unload);

 private:
  /// False, with an error, for a path that climbs out of its folder.
  static bool IsSafe(const std::string& strPath);
  static engine::Bundle* _loadAsset(const std::string& strPath);
  engine::Routine _loadAssetAsyn(std::string strPath, engine::Callback<> ac);

  std::map<std::string, engine::Ref<engine::Bundle>> m_dictAssetBundle;
};

}  // namespace game
