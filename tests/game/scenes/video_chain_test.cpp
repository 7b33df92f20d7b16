/*
 * Drives the video chain from a file name to the action that runs at the video's end. A video is
 * prepared through play or videos, shown by the shared player, and its completion action hands on
 * to whatever follows. The rule behind most cases is that a request ends once, whether the video
 * plays out, is skipped, fails or was never made. Loading needs frames to pass, so the tests set
 * their actions first and then run the game until the state they wait for is reached.
 */
#include "engine/ui/image.h"
#include "game/framework/fader.h"
#include "game/scenes/video/movie_estimation.h"
#include "support/game_video_fixture.h"

namespace game {
namespace {

using testing_support::RunFrames;
using testing_support::RunSeconds;
using testing_support::RunUntil;
using testing_support::Spawn;
using testing_support::VideoChainTest;

// A bare name is lowercased and put under the video folder, so Level01_CN.webm becomes
// level01_cn.mp4 there. A name that already has a folder keeps its case and only swaps a lowercase
// .webm ending, so Logo.WEBM stays as it is. A name without an ending gets none.
TEST_F(VideoChainTest, BareNamesPlayFromTheVideoFolderAndWebmAsMp4) {
  const std::string folder = engine::StreamingAssetsPath() + "/video/";
  const struct {
    std::string name, url;
  } cases[] = {
      {"Level01_CN.webm", folder + "level01_cn.mp4"},
      {engine::StreamingAssetsPath() + "/DLC/video/Intro_EN.webm",
       engine::StreamingAssetsPath() + "/DLC/video/Intro_EN.mp4"},
      {folder + "Logo.WEBM", folder + "Logo.WEBM"},
      {"credits", folder + "credits"},
  };
  for (const auto& [name, url] : cases) EXPECT_EQ(MoviePlayer::ResolveUrl(name), url) << name;
}

// The picture is counted by holder: two players take the same one, the first giveback leaves it
// alive for the other, and the second releases it.
TEST_F(VideoChainTest, TheSharedPictureLivesWhileAPlayerHoldsIt) {
  MoviePlayer& other = engine::CreateObject("Other").Add<MoviePlayer>();
  EXPECT_EQ(MoviePlayer::Take(player.Get()), MoviePlayer::Take(&other));
  MoviePlayer::Giveback(player.Get());
  EXPECT_TRUE(MoviePlayer::HasSharedTexture());
  MoviePlayer::Giveback(&other);
  EXPECT_FALSE(MoviePlayer::HasSharedTexture());
}

TEST_F(VideoChainTest, APreparedVideoPlaysToItsEndAndEndsOnce) {
  play->SetVideoCompleteAction(CountEnds());
  play->PrepareVideoByUrl("probe.webm");
  ASSERT_TRUE(RunUntil([&] { return play->IsPrepared(); }, 5));
  play->PlayVideo(nullptr);
  EXPECT_TRUE(player->isPlaying());
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 30));
  // The action has already run by now, so this skip must find nothing left to end.
  play->OverVideo();
  RunSeconds(0.5);
  EXPECT_EQ(ends, 1) << "a skip after the end does nothing";
}

TEST_F(VideoChainTest, AMissingVideoCountsAsEndedOnceWhetherItFailsBeforeOrAfterPlayIsAsked) {
  for (const bool ask_first : {true, false}) {
    // The counter belongs to the fixture and would carry the first pass into the second.
    ends = 0;
    play->SetVideoCompleteAction(CountEnds());
    play->PrepareVideoByUrl("missing.webm");
    if (ask_first) play->PlayVideo(nullptr);
    RunSeconds(0.5);
    if (!ask_first) play->PlayVideo(nullptr);
    // Whichever order was used, the video has ended by this point. A repeated play and a skip both
    // try to end it again, and the count must stay at 1.
    play->PlayVideo(nullptr);
    play->OverVideo();
    RunFrames();
    EXPECT_EQ(ends, 1) << (ask_first ? "asked first" : "failed first");
  }
}

TEST_F(VideoChainTest, AnActionWhoseOwnerIsGoneDoesNotRun) {
  engine::SceneObject& owner = engine::CreateObject("Menu");
  bool ran = false;
  play->SetVideoReadyAction({&owner, [&] { ran = true; }});
  play->SetVideoCompleteAction({&owner, [&] { ran = true; }});
  // Both actions name this object as owner. Destroying it before the video is prepared means that
  // neither the ready nor the complete action may run, although both functions are still stored.
  engine::DestroyNow(&owner);
  play->PrepareVideoByUrl("probe.webm");
  ASSERT_TRUE(RunUntil([&] { return play->IsPrepared(); }, 5));
  play->OverVideo();
  EXPECT_FALSE(ran);
}

TEST_F(VideoChainTest, ALevelWithoutAVideoLeavesTheFilmBeforeTheCreditsPrepared) {
  // The second and third endings prepare that film as they start, then ask for their own level's video, which they
  // do not have.
  videos->LstLevelVideoClipName = {"missing.webm"};
  videos->StrBeforeCreditMovie = "probe.webm";
  videos->PrepareLogoVideoWaitMovieScene();
  // The list holds one entry, so 6 lies past its end and -1 before its start. Falling back to that
  // entry would load missing.webm over the film already prepared, and the wait below would time
  // out.
  for (const int level : {6, -1}) videos->PrepareLevelVideo(level);
  ASSERT_TRUE(RunUntil([&] { return videos->IsPrepared(); }, 5));
  Spawn(R"({"name": "Movie", "components": [{"type": "MovieEstimationComponent"}]})");
  RunFrames(2);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(testing_support::Logged("[GameVideoManager]_LogoVideoPlayAction"), 1);
  EXPECT_EQ(testing_support::Logged("prepared fail"), 0);
}

TEST_F(VideoChainTest, ALevelWhoseVideoFailsDoesNotShowThePreviousOne) {
  videos->LstLevelVideoClipName = {"probe.webm", "missing.webm"};
  videos->PrepareLevelVideo(0);
  ASSERT_TRUE(RunUntil([&] { return play->IsPrepared(); }, 5));
  // Set only after the first video is ready, so the count covers the failing one alone.
  play->SetVideoCompleteAction(CountEnds());
  videos->PrepareLevelVideo(1);
  RunSeconds(0.5);
  EXPECT_FALSE(videos->IsPrepared());
  // The player still had level 0's video prepared a moment ago. Asking to play now must end the
  // failed request instead of starting that older picture.
  videos->PlayVideo(nullptr);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(ends, 1);
}

TEST_F(VideoChainTest, TheMovieSceneHandsOnAVideoThatFailed) {
  play->SetVideoCompleteAction(CountEnds());
  play->PrepareVideoByUrl("missing.webm");
  // No frame runs between the request and the scene, so the component has to cope with a failure
  // that arrives while it is already waiting.
  Spawn(R"({"name": "Movie", "components": [{"type": "MovieEstimationComponent"}]})");
  RunSeconds(1);
  ASSERT_NE(engine::FindComponent<MovieEstimationComponent>(), nullptr);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(engine::FindComponent<MovieEstimationComponent>()->IsBeginPlay);
  EXPECT_GT(testing_support::Logged("[VideoLog] VideoPlay playvideo video error"), 0);
}

TEST_F(VideoChainTest, AMovieSceneWithNoVideoAskedForEndsAtOnce) {
  play->SetVideoCompleteAction(CountEnds());
  Spawn(R"({"name": "Movie", "components": [{"type": "MovieEstimationComponent"}]})");
  RunFrames(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(VideoChainTest, TheEndingChainReachesTheStartMenuWithEveryVideoMissing) {
  videos->LevelEndingVideoCNName = "ending_cn.webm";
  videos->StrBeforeCreditMovie = "before_credits.webm";
  videos->PathOfCreditVideo = "credits.webm";
  global->StartMenuSceneName = "BeforeGameSetting";
  global->MovieBeforeCredit = true;
  videos->EndingVideoPrepare();
  EXPECT_TRUE(global->NeedPlayEndingVideo);
  Spawn(
      R"({"name": "Movie", "components": [{"type": "RawImage"}, {"type": "MovieEstimationComponent", "ImgForVideo": "."}]})");
  // The flag was raised by EndingVideoPrepare and has to be lowered again by the chain itself,
  // since nothing here plays or skips a video by hand.
  ASSERT_TRUE(RunUntil([&] { return testing_support::Logged("credits.mp4") > 0 && !global->NeedPlayEndingVideo; }, 10));
  EXPECT_FALSE(global->MovieBeforeCredit);
  EXPECT_TRUE(save->IsGameFinished());
  EXPECT_EQ(testing_support::Logged("[GameVideoManager]_AfterLogoVideoMedicine"), 1);
  EXPECT_EQ(engine::FindComponents<Fader>().size(), 1u) << "one fade to the start menu";
}

// An action is used up when it runs, and it may set the next one while running. Of three failed
// videos the first runs "first", the second runs "second" and the third finds no action. Clearing
// the slot after the call instead of before it would wipe out the successor.
TEST_F(VideoChainTest, AChainedActionHandsOverToItsSuccessor) {
  std::string order;
  play->SetVideoCompleteAction({videos.Get(), [&] {
                                  order += "first ";
                                  play->SetVideoCompleteAction({videos.Get(), [&] { order += "second "; }});
                                }});
  for (int video = 0; video < 3; ++video) {
    play->PrepareVideoByUrl("missing.webm");
    RunSeconds(0.3);
    play->PlayVideo(nullptr);
  }
  EXPECT_EQ(order, "first second ");
}

}  // namespace
}  // namespace game
