/*
 * Checks how a story plays, seeks, steps, pauses and ends on a director under the timeline
 * manager. Playing through the manager makes a story current and stores a callback, which is
 * called once with the story's name when the story ends or is stopped. Manager calls such as
 * pausing and stepping act on the current story. A second fixture repeats the seeking and stepping
 * for a story that begins partway into its director's time.
 */
#include "game/timeline/one_timeline.h"

#include "game/framework/events/ui_fallback.h"
#include "game/save/game_save_manager.h"
#include "game/timeline/current_time_args.h"
#include "game/timeline/timeline_manager.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

/// A story of a given length on a director under the timeline manager, with a finish callback that counts.
class OneTimelineTest : public StoryTest {
 protected:
  // The director is put under the manager's object and given its OneTimeline before
  // InitTimelineDirectors runs, because that call registers the stories by name. The length is a
  // parameter so that a derived fixture can ask for a longer story.
  explicit OneTimelineTest(double seconds = 10) {
    auto& root = engine::CreateObject("Timelines");
    manager = &root.Add<TimelineManager>();
    engine::Timeline& story = MakeTimeline(fmt::format(R"({{"tracks": [], "fixed_duration": {}}})", seconds));
    director = &MakeDirector(story, "Level");
    director->object().SetParent(&root);
    timeline = &director->object().Add<OneTimeline>();
    manager->InitTimelineDirectors();
  }

  // Each finish adds the story's name to the list, so tests can check both which story ended and
  // how often.
  void Play() {
    manager->PlayTimeline("Level",
                          TimelineOverCallBack::Outliving([this](std::string name) { finished.push_back(name); }));
  }

  TimelineManager* manager;
  engine::Director* director;
  OneTimeline* timeline;
  std::vector<std::string> finished;
};

TEST_F(OneTimelineTest, RegistersByNameAndAnswersWithoutACurrentTimeline) {
  EXPECT_EQ(manager->FindTimelineByName("Level"), timeline);
  // With no current timeline the manager answers -1 for both times, while the story itself still
  // knows its length of 10 s.
  EXPECT_EQ(manager->GetCurrentTime(), -1);
  EXPECT_EQ(manager->GetTotalTime(), -1);
  manager->Pause();  // nothing to pause
  manager->PlayTimeline("Nowhere", {});
  EXPECT_EQ(Logged("cannt find timeline: Nowhere !!!!"), 1);
  EXPECT_DOUBLE_EQ(timeline->GetTime(), 10);
}

TEST_F(OneTimelineTest, EndsAFrameEarlyAndCallsBackOnce) {
  Play();
  EXPECT_EQ(manager->GetOneTimeLine(), timeline);
  double last = 0;
  // The limit of 12 s makes a story that never ends fail the checks below instead of looping
  // forever. The time is taken before each frame, so it is the last one seen before the finish.
  while (finished.empty() && engine::Time().since_scene_load < 12) {
    last = director->Time();
    RunFrames();
  }
  EXPECT_THAT(finished, testing::ElementsAre("Level"));
  EXPECT_GT(last, 9.9);
  EXPECT_LT(last, 10) << "the last instant is never played";
  EXPECT_DOUBLE_EQ(director->Time(), 10);
  EXPECT_EQ(manager->CurrentTimeline.Get(), nullptr);
  EXPECT_FALSE(timeline->IsPlaying());
  RunSeconds(1);
  EXPECT_EQ(finished.size(), 1u) << "the end is found every frame, but the callback is spent";
}

TEST_F(OneTimelineTest, PlayingAgainOnlyReplacesTheCallbackAndStoppingIdleDoesNothing) {
  timeline->ToStop();
  EXPECT_TRUE(finished.empty());
  Play();
  RunSeconds(2);
  std::vector<std::string> second;
  // The story is already playing, so its time runs on and only the callback changes. Stopping then
  // calls the new one, never the first, and puts the director back to 0.
  timeline->ToPlay(TimelineOverCallBack::Outliving([&second](std::string name) { second.push_back(name); }));
  EXPECT_GT(director->Time(), 1.9);
  timeline->ToStop();
  EXPECT_TRUE(finished.empty());
  EXPECT_THAT(second, testing::ElementsAre("Level"));
  EXPECT_EQ(director->Time(), 0);
}

class LongTimelineTest : public OneTimelineTest {
 protected:
  LongTimelineTest() : OneTimelineTest(600) {}
};

TEST_F(LongTimelineTest, SeeksByFractionAndTellsTheWholeSecond) {
  struct Listener {
    // The event passes a base pointer, and the whole second is read from the derived type it
    // really has.
    void Heard(const EventArgs* args) { seconds = dynamic_cast<const CurrentTimeArgs*>(args)->CurrentTime; }
    int seconds = -1;
  };
  // This OneTimeline has no director and plays nothing; it only serves as the component the event
  // handler is registered for.
  auto& holder = engine::CreateObject("Listener").Add<OneTimeline>();
  Listener listener;
  UIFallback::Instance().AddEvent(UIFallback::kCurrentTime,
                                  {&holder, [&listener](const EventArgs* args) { listener.Heard(args); }});
  Play();
  RunFrames();
  // The argument is a share of the whole length: 0.5 of 600 s is 300 s. The listener is told
  // during the call, before another frame runs.
  timeline->GotoTime(0.5);
  EXPECT_DOUBLE_EQ(director->Time(), 300);
  EXPECT_EQ(listener.seconds, 300);
  EXPECT_DOUBLE_EQ(manager->GetCurrentTime(), 300);

  // Seeking to the very end finishes the story within the next two frames, just as playing up to
  // it would.
  timeline->GotoTime(1);
  RunFrames(2);
  EXPECT_THAT(finished, testing::ElementsAre("Level"));
}

TEST_F(OneTimelineTest, FastForwardHeldToTheEndFinishesOnceAndStops) {
  manager->FAST_FOWARD_TIME = 0.5f;
  Play();
  RunFrames();
  manager->FastForward();
  // One second of plain playing could not cover 10 s, so the stepping is what reaches the end. It
  // is never released here and has to end by itself.
  RunSeconds(1);
  EXPECT_THAT(finished, testing::ElementsAre("Level"));
  EXPECT_DOUBLE_EQ(director->Time(), 10);
  RunSeconds(1);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_DOUBLE_EQ(director->Time(), 10) << "the stepping has ended";
}

TEST_F(OneTimelineTest, RewindStopsAtZeroWhilePlayGoesOn) {
  manager->FAST_FOWARD_TIME = 0.25f;
  Play();
  RunSeconds(1);
  manager->FastBackward();
  // The lowest time is sampled every frame, because the story plays on after reaching 0 and its
  // final time would not show how far down it went.
  double lowest = director->Time();
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    lowest = std::min(lowest, director->Time());
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LT(lowest, 0.02) << "it comes to 0, and the frame plays on from there";
  EXPECT_GT(director->Time(), 0.3) << "the stepping has ended";
  const double released = director->Time();
  // The stepping ended at 0 on its own, so the late release must not disturb the playing: half a
  // second of frames still moves the story by half a second.
  manager->StopFastBackward();
  RunSeconds(0.5);
  EXPECT_NEAR(director->Time() - released, 0.5, 0.02);
}

TEST_F(OneTimelineTest, SingleStepsStayInsideTheStory) {
  manager->FAST_FOWARD_TIME = 4;
  Play();
  RunFrames();
  // A step is 4 s. Back from the first frames it stops at 0, then three steps forward give 4, 8
  // and, in place of 12, the end at 10. Arriving there by a step calls the callback without
  // another frame.
  manager->DoFastBackward();
  EXPECT_DOUBLE_EQ(director->Time(), 0);
  for (int step = 0; step < 3; ++step) manager->DoFastForward();
  EXPECT_DOUBLE_EQ(director->Time(), 10);
  EXPECT_THAT(finished, testing::ElementsAre("Level"));
}

TEST_F(OneTimelineTest, PauseHoldsTheStoryAndToPauseResumesByItself) {
  Play();
  RunSeconds(1);
  manager->Pause();
  const double held = director->Time();
  RunSeconds(1);
  EXPECT_DOUBLE_EQ(director->Time(), held);
  EXPECT_TRUE(timeline->IsPlaying()) << "a paused story still counts as playing";
  manager->Resume();
  // ToPause lifts its own pause after about 2 s: the story still stands at 1.9 s and is playing
  // again by 2.2 s.
  timeline->ToPause();
  RunSeconds(1.9);
  EXPECT_NEAR(director->Time(), held, 0.05);
  RunSeconds(0.3);
  EXPECT_TRUE(director->IsPlaying());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The free chapter set's first level when its save asks for the forced timeline: a story of 10 s whose first 4 s are
/// the first stage, so that the second stage is story seconds 0 to 6 on director seconds 4 to 10.
class SecondStageTest : public StoryTest {
 protected:
  SecondStageTest() {
    Spawn(R"([{"name": "Global", "components": [{"type": "GlobalManager",
                "DLCInfoIns": {"DurationOfFreeDlcLevel01": 4, "LstDlcData": [{"DLCAppid": 2101}]}}]},
              {"name": "Save", "components": [{"type": "GameSaveManager"}]},
              {"name": "Level", "components": [{"type": "GameMgr", "DlcVersionTag": 2101,
                "NameOfLevelEnding1": "E1", "NameOfLevelEnding2": "E2", "NameOfLevelEnding3": "E3"}]}])");
    // The save is prepared, with the forced timeline switched on for this chapter set, before the
    // story is registered and played. The story is thus in its second stage from its first frame.
    auto* save = GameSaveManager::GetInstance();
    save->InitGameSaveManager();
    save->SetCurrentDlcID(2101);
    save->GetSaveData()->GetDlcInfo()->FreeDlc_PlayForceTimeLine = true;
    auto& root = engine::CreateObject("Timelines");
    manager = &root.Add<TimelineManager>();
    director = &MakeDirector(MakeTimeline(R"({"tracks": [], "fixed_duration": 10})"), "Level01");
    director->object().SetParent(&root);
    timeline = &director->object().Add<OneTimeline>();
    manager->InitTimelineDirectors();
    manager->PlayTimeline("Level01", {});
    RunFrames();
  }

  TimelineManager* manager;
  engine::Director* director;
  OneTimeline* timeline;
};

TEST_F(SecondStageTest, StoryTimeBeginsWhereTheFirstStageEnded) {
  ASSERT_TRUE(timeline->IsFreeDlcStage2());
  // The story's length leaves out the first stage: 10 - 4 = 6.
  EXPECT_FLOAT_EQ(timeline->GetTotalTime(), 6);
  EXPECT_NEAR(director->Time(), 4, 0.05);
  // The fraction is taken of the second stage alone: 4 + 0.5 x 6 = 7 on the director, which is 7 -
  // 4 = 3 in story time.
  timeline->GotoTime(0.5);
  EXPECT_DOUBLE_EQ(director->Time(), 7);
  EXPECT_DOUBLE_EQ(timeline->GetCurrentTime(), 3);
}

TEST_F(SecondStageTest, StepsAndRoutinesStayInsideTheSecondStage) {
  manager->FAST_FOWARD_TIME = 3;
  // This puts the director at 4 + 0.1 x 6 = 4.6. A step of 3 s back would reach 1.6, inside the
  // first stage, and is held at 4.
  timeline->GotoTime(0.1);
  manager->DoFastBackward();
  EXPECT_DOUBLE_EQ(director->Time(), 4) << "a single step back stops at the stage's start";
  // Here the director stands at 9.4, and a step of 3 s would pass the end at 10.
  timeline->GotoTime(0.9);
  manager->DoFastForward();
  EXPECT_DOUBLE_EQ(director->Time(), 10) << "and a single step forward at the asset's end";

  // The step above reached the end and finished the story, so it has to be played again before the
  // manager can rewind it.
  manager->PlayTimeline("Level01", {});
  timeline->GotoTime(0.5);
  manager->FAST_FOWARD_TIME = 0.5f;
  manager->FastBackward();
  double lowest = director->Time();
  // From 7 the rewind has 3 s to go before the stage's start at 4. The lowest time is kept because
  // the story plays on once the rewind is over.
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    lowest = std::min(lowest, director->Time());
  }
  EXPECT_GE(lowest, 4) << "the rewind never goes below the stage";
  EXPECT_LT(lowest, 4.5) << "it comes within a step of it";
}

}  // namespace
}  // namespace game
