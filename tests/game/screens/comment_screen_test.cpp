#include <filesystem>

#include "engine/core/files.h"
#include "engine/ui/frame.h"
#include "engine/ui/register.h"
#include "game/framework/game_mgr.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/comments/bullet_screen_controller.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"
#include "game/timeline/timeline_manager.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

/// A level of 100 s with the play panel's flags and the comments' container on its screen.
class CommentScreenTest : public StoryTest {
 protected:
  CommentScreenTest() {
    engine::RegisterUiTypes(world.types);
    std::filesystem::create_directories(engine::PersistentDataPath());
    engine::SceneObject& canvas = engine::CreateObject("UIRoot");
    engine::SceneObject& panel_object = engine::CreateObject("PlayPanel", &canvas);
    panel = &panel_object.Add<PlayPanelController>();
    panel->TimeProgressGo = &engine::CreateObject("TimeProgress", &panel_object);
    panel->TimeProgressGo->Add<engine::Frame>().SetSize({1000, 20});
    panel->BulletFlagsContainerRtf = &engine::CreateObject("Flags", &panel_object).Add<engine::Frame>();
    engine::SceneObject& flag = engine::CreateObject("BulletFlag");
    flag.Add<engine::Frame>();
    panel->TemplateBulletFlag = &flag;
    engine::SceneObject& comment = engine::CreateObject("BulletText");
    comment.Add<engine::Frame>();
    comment.Add<BulletItem>();
    screen = &engine::CreateObject("Comments", &canvas).Add<BulletScreenControlller>();
    screen->TemplateBullet = &comment;
    root = &canvas.Add<UIRoot>();
    root->bsc = screen;

    level = &engine::CreateObject("GameMgr").Add<GameMgr>();
    engine::Director& director = MakeDirector(MakeTimeline(R"({"tracks": [], "fixed_duration": 100})"));
    story = &director.object().Add<OneTimeline>();
    story->Init(&director, "Story");
    auto& timelines = engine::CreateObject("Timelines").Add<TimelineManager>();
    store = &engine::CreateObject("BulletDataManager").Add<BulletDataManager>();
    RunFrames();
    // After the level's own start, which looks for its story in content that this test does not have.
    level->StoryTimeline = story;
    timelines.CurrentTimeline = story;
  }

  static int Shown(const engine::SceneObject& container) { return static_cast<int>(container.ChildCount()); }

  PlayPanelController* panel = nullptr;
  BulletScreenControlller* screen = nullptr;
  UIRoot* root = nullptr;
  GameMgr* level = nullptr;
  OneTimeline* story = nullptr;
  BulletDataManager* store = nullptr;
};

TEST_F(CommentScreenTest, CommentsPastTheStorysEndAreKeptButGetNoFlag) {
  for (const int second : {0, 50, 100, 101, 5000, 199999}) store->BulletDic[second] = {BulletData{0, second, "x", 1}};
  root->RedrawBulletFlags();
  EXPECT_EQ(Shown(panel->BulletFlagsContainerRtf->object()), 3) << "no flag beyond the bar to walk in hit tests";

  ASSERT_TRUE(store->GenerateNewBullet(7, "new"));
  EXPECT_EQ(Shown(panel->BulletFlagsContainerRtf->object()), 4);
  store->ReloadData();
  EXPECT_EQ(store->BulletDic.size(), 7u) << "the file still holds every second";
  EXPECT_TRUE(store->BulletDic.contains(199999));
}

TEST_F(CommentScreenTest, AFewCommentsOfOneSecondCrossTheScreenAndTheRestStayInTheFile) {
  std::vector<BulletData>& crowded = store->BulletDic[3];
  for (int i = 0; i < 20000; ++i) crowded.push_back(BulletData{i, 3, fmt::format("c{}", i), 1});
  store->BulletDic[4] = {BulletData{0, 4, "alone", 1}};
  level->SetCurrentGameState(GameMgr::GameState_Play);
  story->Get<engine::Director>()->SetTime(3.5);
  RunFrames();
  EXPECT_EQ(Shown(screen->object()), 6);
  story->Get<engine::Director>()->SetTime(4.5);
  RunFrames();
  EXPECT_EQ(Shown(screen->object()), 7);
  EXPECT_EQ(store->BulletDic.at(3).size(), 20000u);
}

}  // namespace
}  // namespace game
