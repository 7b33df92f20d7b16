/*
 * Tests how GameEntry maps content paths to file paths and how it ends the game when the start
 * bundle is missing.
 */
#include "game/framework/game_entry.h"
#include "engine/scene/scenes.h"
#include "support/world_fixture.h"

namespace {

using game::GameEntry;

class GameEntryTest : public testing_support::WorldTest {
 protected:
  GameEntryTest() { world.types.Add<GameEntry>(); }
};

TEST_F(GameEntryTest, ContentPathsBecomeFilePaths) {
  EXPECT_EQ(GameEntry::_combineString("StreamingAssets/AssetBundles/scenebundle"),
            engine::StreamingAssetsPath() + "/AssetBundles/scenebundle");
  // Paths without the StreamingAssets prefix go below the data folder, and a run of slashes of
  // either kind becomes one forward slash.
  EXPECT_EQ(GameEntry::_combineString("Bundles\\\\menu//pictures"), engine::DataPath() + "/Bundles/menu/pictures");
}

TEST_F(GameEntryTest, AMissingStartBundleEndsTheGameWithAWordToThePlayer) {
  AddScene("Entry", R"([{"name": "Entry", "components": [{"type": "GameEntry"}]}])");
  ASSERT_TRUE(engine::Scenes().Load("Entry"));
  testing_support::RunFrames(3);
  // The exit is noted in the world, so the test can read its status and message.
  EXPECT_EQ(world.exit_status, 2);
  EXPECT_THAT(world.exit_message, testing::HasSubstr("bundle"));
  EXPECT_EQ(testing_support::Logged("[AssetBundleManager] _loadAssetAsyn fail"), 3);
  EXPECT_EQ(engine::Scenes().ActiveName(), "Entry");
}

}  // namespace
