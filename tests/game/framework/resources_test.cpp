/*
 * Tests the loading, caching and unloading of asset bundles on three levels: AssetBundleManager,
 * KestrumResourceMgr and the GlobalManager that the start menu uses. The first group of tests uses
 * the two resource classes on their own, with a real probe bundle and a path that does not exist.
 * The second group tracks a flag that reports whether unloaded bundles have come back. Background
 * loads finish during later frames, so these tests run frames until a counter reaches the expected
 * value.
 */
#include "game/framework/resources/kestrum_resource_mgr.h"

#include "game/framework/global_manager.h"

#include "engine/scene/run_wide.h"
#include "support/framework_fixture.h"

namespace game {
namespace {

using namespace testing_support;

constexpr const char* kProbe = "StreamingAssets/AssetBundles/probebundle";

class ResourcesTest : public FrameworkTest {
 protected:
  ResourcesTest() : FrameworkTest(BuildFolder() + "/test-content") {}

  /// A callback that counts its runs.
  engine::Callback<> Counter(int& runs) {
    // The callback is tied to no owner object and holds a reference to the counter, so the counter
    // must live until the last load has finished.
    return engine::Callback<>::Outliving([&runs] { ++runs; });
  }

  KestrumResourceMgr resources;
  AssetBundleManager bundles;
};

TEST_F(ResourcesTest, PathsResolveBelowTheStreamingAssetsOrTheDataFolder) {
  const std::string streaming = engine::StreamingAssetsPath(), data = engine::DataPath();
  // The prefix is matched with its exact case, so the lower-case spelling ends up below the data
  // folder. Backslashes become slashes and doubled slashes collapse, which lets several spellings
  // name one file.
  const std::pair<const char*, std::string> cases[] = {
      {"StreamingAssets/AssetBundles/timelinebundle", streaming + "/AssetBundles/timelinebundle"},
      {"streamingassets/AssetBundles/timelinebundle", data + "/streamingassets/AssetBundles/timelinebundle"},
      {"StreamingAssets/AssetBundles\\timelinebundle", streaming + "/AssetBundles/timelinebundle"},
      {"StreamingAssets//AssetBundles//timelinebundle", streaming + "/AssetBundles/timelinebundle"},
      {"Bundles/Local/probebundle", data + "/Bundles/Local/probebundle"},
  };
  for (const auto& [path, file] : cases) EXPECT_EQ(AssetBundleManager::_combineString(path), file) << path;
}

TEST_F(ResourcesTest, AGetLoadsABundleOnceAndTriesAgainAfterAFailure) {
  expect_faults = true;
  engine::Bundle* bundle = bundles.GetAssetBundle(kProbe);
  ASSERT_NE(bundle, nullptr);
  // The second call gives back the same bundle. The log shows two requests but one load, which is
  // how the cache is proven.
  EXPECT_EQ(bundles.GetAssetBundle(kProbe), bundle);
  EXPECT_EQ(Logged("[AssetBundleManager] loadpath path = "), 1);
  EXPECT_EQ(Logged("[AssetBundleManager] AssetBundle GetAssetBundle StreamingAssets/AssetBundles/probebundle"), 2);
  // This load comes after the counts above, because it would add a load line of its own.
  EXPECT_NE(bundles.GetAssetBundle("Bundles/Local/probebundle"), bundle);

  EXPECT_EQ(bundles.GetAssetBundle("StreamingAssets/AssetBundles/absent"), nullptr);
  // A failure is not cached: the second request tries the file again, which gives two load lines
  // for the same path.
  EXPECT_EQ(bundles.GetAssetBundle("StreamingAssets/AssetBundles/absent"), nullptr);
  EXPECT_EQ(Logged("loadpath path = " + engine::StreamingAssetsPath() + "/AssetBundles/absent"), 2);
  EXPECT_FALSE(bundles.IsABLoaded("StreamingAssets/AssetBundles/absent"));
}

TEST_F(ResourcesTest, ABundlePathNeverClimbsOutOfItsFolder) {
  expect_faults = true;
  // One path climbs after the prefix and the other starts with a backslash form, so the check has
  // to hold after separators are unified.
  for (const char* path : {"StreamingAssets/../../probebundle", "..\\Bundles/Local/probebundle"}) {
    EXPECT_EQ(bundles.GetAssetBundle(path), nullptr) << path;
    EXPECT_EQ(Logged(fmt::format("The bundle path \"{}\" leaves its folder", path)), 1);
  }
}

TEST_F(ResourcesTest, AssetsComeByBundleAndName) {
  // The root and the bundle path are joined, so StreamingAssets/ and AssetBundles/probebundle
  // together name the same bundle as kProbe.
  const auto* text = resources.LoadResource<engine::TextAsset>("AssetBundles/probebundle", "Notes/Hello.txt", ".txt",
                                                               "Editor/Notes", "StreamingAssets/");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "hello");

  EXPECT_EQ(resources.LoadResource<engine::TextAsset>("AssetBundles/probebundle", "Notes/Absent.txt", "", "",
                                                      "StreamingAssets/"),
            nullptr);
  // The bundle itself loads here, so the failure logged is about the asset missing inside it.
  EXPECT_EQ(Logged("KestrumResourceMgr LoadResource Notes/Absent.txt fail"), 1);
  EXPECT_EQ(Logged("LoadResource objReturn is null"), 1);
  EXPECT_TRUE(resources.IsStreamAsset());
}

TEST_F(ResourcesTest, BackgroundLoadsCallBackOnlyWhenTheyLoadedTheBundle) {
  expect_faults = true;
  int loaded = 0, cached = 0, failed = 0;
  std::uint32_t app = 0;
  resources.LoadAsynData(kProbe, Counter(loaded));
  resources.LoadAsynData("StreamingAssets/AssetBundles/absent", Counter(failed));
  // Both starts are logged at once, before any frame has run and before either load has an
  // outcome.
  EXPECT_EQ(Logged("start LoadAsynData"), 2);
  ASSERT_TRUE(RunUntil([&] { return loaded > 0; }, 2));
  // The extra frames give the absent bundle time to fail and would also reveal a callback that ran
  // twice.
  RunFrames(3);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Logged("[AssetBundleManager] _loadAssetAsyn succeed StreamingAssets/AssetBundles/probebundle # "), 1);
  EXPECT_EQ(Logged("[AssetBundleManager] _loadAssetAsyn fail StreamingAssets/AssetBundles/absent # "), 1);

  // The bundle is loaded by now, so this callback never runs; code that waits for it must first
  // check whether the bundle is there.
  resources.LoadAsynData(kProbe, Counter(cached));
  // This form passes the given number back to its callback, so the caller can tell which request
  // has finished.
  resources.LoadAsynData("Bundles/Local/probebundle",
                         engine::Callback<std::uint32_t>::Outliving([&](std::uint32_t id) { app = id; }), 1234);
  RunFrames(5);
  EXPECT_EQ(cached, 0);
  EXPECT_EQ(app, 1234u);
}

TEST_F(ResourcesTest, UnloadingCallsBackOnlyForACachedBundle) {
  std::vector<std::string> unloaded;
  const auto note =
      engine::Callback<const std::string&>::Outliving([&](const std::string& path) { unloaded.push_back(path); });
  // A Ref is used because it turns empty when the bundle is destroyed, whereas a plain pointer
  // would be left dangling.
  const engine::Ref<engine::Bundle> bundle =
      resources.LoadKestrumAssetBundle("StreamingAssets/", "AssetBundles/probebundle");
  ASSERT_TRUE(bundle);
  resources.UnloadAssetBundleFromMgr("StreamingAssets/AssetBundles/never", note);
  resources.UnloadAssetBundleFromMgr(kProbe, note);
  // The first unload removed the bundle from the cache, so the second finds nothing and stays
  // silent, like the path that was never loaded.
  resources.UnloadAssetBundleFromMgr(kProbe, note);
  EXPECT_EQ(unloaded, std::vector<std::string>{kProbe});
  EXPECT_FALSE(bundle);
  // Unloading is not final: asking again loads the bundle afresh.
  EXPECT_NE(resources.GetAssetBundleFromMgr(kProbe), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class StartMenuBundlesTest : public testing_support::FrameworkTest {
 protected:
  StartMenuBundlesTest() : FrameworkTest(testing_support::BuildFolder() + "/test-content") {}

  GlobalManager& Start() {
    expect_faults = true;
    engine::SceneObject& object = engine::CreateObject("GlobalManager");
    GlobalManager& global = object.Add<GlobalManager>();
    // Two paths lead to real bundles and one to none, and they are set before the first frames
    // run.
    global.LevelPictureABPath = kProbe;
    global.LevelSceneABPath = "Bundles/Local/probebundle";
    global.AssetBundleMoviePath = "StreamingAssets/AssetBundles/absent";
    testing_support::RunFrames();
    return global;
  }
};

TEST_F(StartMenuBundlesTest, TheFlagWaitsForEveryUnloadedBundleToComeBack) {
  GlobalManager& global = Start();
  ASSERT_NE(global.ResMgr(), nullptr);
  // One counter serves all four loads. Each wait names the exact total, so a load is not started
  // until the one before has called back.
  int loaded = 0;
  const auto count = engine::Callback<>::Outliving([&loaded] { ++loaded; });

  // With nothing tracked, the first load that completes sets the flag.
  global.LoadAsynData(kProbe, count);
  ASSERT_TRUE(testing_support::RunUntil([&] { return loaded == 1; }, 2));
  EXPECT_TRUE(global.m_LoadAssetBundleSuccessly());

  // Only cached bundles are unloaded and tracked; the absent movie bundle calls nothing back.
  global.LoadAsynData("Bundles/Local/probebundle", count);
  ASSERT_TRUE(testing_support::RunUntil([&] { return loaded == 2; }, 2));
  // Both cached bundles are unloaded and the flag drops. They stay listed in AB_LoadSuccessly
  // until each has come back.
  global.UnloadAssetBundle(true);
  EXPECT_FALSE(global.m_LoadAssetBundleSuccessly());
  EXPECT_EQ(global.AB_LoadSuccessly.size(), 2u);

  global.LoadAsynData(kProbe, count);
  ASSERT_TRUE(testing_support::RunUntil([&] { return loaded == 3; }, 2));
  EXPECT_FALSE(global.m_LoadAssetBundleSuccessly()) << "one tracked bundle is still out";
  global.ab_load_successly("StreamingAssets/AssetBundles/never-unloaded");
  // The size is still 2 although one bundle is back, so a returned bundle is marked in place and
  // not removed from the list.
  EXPECT_EQ(global.AB_LoadSuccessly.size(), 2u) << "a bundle that was never unloaded stays untracked";

  global.LoadAsynData("Bundles/Local/probebundle", count);
  ASSERT_TRUE(testing_support::RunUntil([&] { return loaded == 4; }, 2));
  EXPECT_TRUE(global.m_LoadAssetBundleSuccessly());

  // With resetting switched off the same call unloads nothing, so the flag keeps the true it had
  // from the load before.
  global.CanResetAssetBundle = false;
  global.UnloadAssetBundle(true);
  EXPECT_TRUE(global.m_LoadAssetBundleSuccessly()) << "a menu that may not reset its bundles keeps them";
}

}  // namespace
}  // namespace game
