#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace game {

/// The first scene's whole logic: it fixes the frame rate and resolution, makes sure the store's files are there, opens
/// the two start bundles, loads the start-up scene and closes them again. Content that is missing, a start bundle or
/// the bundle of the chapters' stories, ends the game with a word to the player rather than a dead screen.
class GameEntry final : public engine::Component {
 public:
  static constexpr std::string_view kStreamingAssetsPrefix = "StreamingAssets/";
  static constexpr std::string_view kStartUpScene = "BeforeGameSetting";
  static constexpr std::string_view kLevelPictureBundle = "StreamingAssets/AssetBundles/levelpicturebundle";
  static constexpr std::string_view kSceneBundle = "StreamingAssets/AssetBundles/scenebundle";
  /// Not opened for the start itself, but without it no chapter could play its story: it is looked for with them.
  static constexpr std::string_view kTimelineBundle = "StreamingAssets/AssetBundles/timelinebundle";
  static constexpr std::array<std::string_view, 3> kStartBundles = {kLevelPictureBundle, kSceneBundle, kTimelineBundle};

  static void Describe(engine::Type<GameEntry>& type);
  void OnStart() override;

  void StartGame();
  void LoadNextScene(const std::string& strLevel, engine::Callback<> loadComplete);
  engine::Routine LoadNextSceneCo(std::string strLevel, engine::Callback<> loadComplete);
  void UnloadAssetBundle(const std::string& strPath, engine::Callback<const std::string&> unload);
  /// A content path as a file path: "StreamingAssets/..." below the streaming assets, anything else below the data.
  static std::string _combineString(std::string_view strPath);
  /// For a start that does not pass through this scene: opens and closes each start bundle, and when one is missing or
  /// damaged ends the game as this scene does and returns false.
  static bool CheckStartBundles();

  bool m_bLevelPicture = false;
  bool m_bScene = false;
  /// The bundle of the chapters' story timelines is there.
  bool m_bTimelines = false;
  int NextScreenWidth = 0;
  int NextScreenHeight = 0;
  /// The application's key at the store, for platforms with expansion files; none here.
  std::string StorePublicKey;

 private:
  engine::Routine DownloadObb();
  engine::Routine _loadAssetAsyn(std::string strPath, engine::Callback<> ac);
  void _acABLoaded();
  void _changeStep();
  void OnLevelPictureLoaded();
  void OnSceneBundleLoaded();
  void OnTimelineBundleFound();

  std::shared_ptr<engine::SceneLoad> ao;
  std::map<std::string, engine::Ref<engine::Bundle>> m_dictAssetBundle;
};

}  // namespace game
