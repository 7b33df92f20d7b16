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

/// A level of 100 s with the play panel's flags and the comments' container on its screen, the story held at its
/// time while the comments move.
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
    // A comment and the container of a chapter's screen.
    engine::SceneObject& comment = engine::CreateObject("BulletText");
    comment.Add<engine::Frame>().SetSize({460, 46});
    comment.Add<BulletItem>().MoveTime = 9;
    engine::SceneObject& container = engine::CreateObject("Comments", &canvas);
    container.Add<engine::Frame>().SetSize({1920, 520});
    screen = &container.Add<BulletScreenControlller>();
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

/// The texts crossing the screen, in the order they set out.
std::vector<std::string> Crossing(const engine::SceneObject& container) {
  std::vector<std::string> texts;
  for (const engine::SceneObject* child : container.Children()) texts.push_back(child->Get<BulletItem>()->Content);
  return texts;
}

TEST_F(CommentScreenTest, TheCommentsOfACrowdedSecondCrossInTurnAFewAtATime) {
  std::vector<BulletData>& crowded = store->BulletDic[3];
  for (int i = 0; i < 20000; ++i) crowded.push_back(BulletData{i, 3, fmt::format("c{}", i), 1});
  store->BulletDic[4] = {BulletData{0, 4, "alone", 1}};
  level->SetCurrentGameState(GameMgr::GameState_Play);
  story->Get<engine::Director>()->SetTime(3.5);
  RunFrames();
  EXPECT_EQ(Crossing(screen->object()), (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5"}));
  EXPECT_EQ(screen->Waiting(), 19994u) << "the others wait their turn, not on the screen";

  // Once the first six have come in from the edge the next six follow, 460 px and a gap at 264 px a second.
  RunSeconds(1.8);
  EXPECT_EQ(Shown(screen->object()), 6);
  RunSeconds(0.2);
  ASSERT_EQ(Shown(screen->object()), 12);
  EXPECT_EQ(Crossing(screen->object()).back(), "c11");
  // A later second waits behind them, and the screen never holds more than the few that fit in one crossing.
  story->Get<engine::Director>()->SetTime(4.5);
  RunFrames();
  EXPECT_EQ(screen->Waiting(), 19989u);
  int most = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    RunFrames();
    most = std::max(most, Shown(screen->object()));
  }
  EXPECT_LE(most, 36);
  EXPECT_EQ(store->BulletDic.at(3).size(), 20000u);

  // What the player writes now crosses in the next turn, not behind the thousands still waiting.
  ASSERT_TRUE(store->GenerateNewBullet(6, "mine"));
  RunSeconds(2.1);
  EXPECT_THAT(Crossing(screen->object()), testing::Contains("mine"));

  // A jump in the story clears the screen and the line, and the second landed on crosses again.
  RestartComments();
  EXPECT_EQ(screen->Waiting(), 0u);
  RunFrames(2);
  EXPECT_EQ(Crossing(screen->object()), std::vector<std::string>{"alone"});
}

TEST_F(CommentScreenTest, ACommentWaitsWhileTheStoryIsPausedAndSetsOutInItsTurn) {
  for (const char* text : {"a", "b", "c", "d", "e", "f", "g"}) root->AddNewBullet(7, text, 1);
  level->SetCurrentGameState(GameMgr::GameState_Pause);
  root->PauseBullets();
  RunSeconds(5);
  EXPECT_EQ(Shown(screen->object()), 6) << "held at the edge, they keep the seventh back";
  level->SetCurrentGameState(GameMgr::GameState_Play);
  root->ResumeBullets();
  RunSeconds(2);
  EXPECT_EQ(Crossing(screen->object()).back(), "g");
}

}  // namespace
}  // namespace game
