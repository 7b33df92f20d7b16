/*
 * Tests the trial room's map, video, eye mask, clickers and random numbers on objects built in
 * code, and finally how leaving for the start menu silences the actress. The fixture fills the
 * controller's and the video's lists first and then runs frames, so the components start with
 * their data in place. The video tests use the fixture's movie player and judge it by its address,
 * its log lines and whether it is playing.
 */
#include "engine/core/chance.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/run_wide.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/scenes/trial_room/trial_room_clickers.h"
#include "game/scenes/trial_room/trial_room_controller.h"
#include "game/scenes/trial_room/trial_room_video_component.h"
#include "game/world/actors/actor.h"
#include "support/game_video_fixture.h"

namespace game {
namespace {

using testing_support::RunFrames;
using testing_support::RunSeconds;
using testing_support::RunUntil;

class TrialRoomTest : public testing_support::VideoChainTest {
 protected:
  // Members are initialised before this body runs, although they are declared further down, so
  // wall, room and video can be used here. Of the five pieces the last is the base that stays
  // visible.
  TrialRoomTest() {
    for (int piece = 0; piece < 5; ++piece)
      room.Map.emplace_back(
          &engine::CreateObject("Piece" + std::to_string(piece), &wall).Add<engine::SpriteRenderer>());
    // Level 0 has a video and level 1 an empty name; higher levels are not listed.
    video.LstLevelVideoName = {"probe.webm", ""};
    room.EyeMaskRtf = &engine::CreateObject("EyeMask");
    RunFrames();
  }

  // A piece counts as shown only if its renderer is enabled and its object is active, so hiding it
  // either way is noticed.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const engine::Ref<engine::SpriteRenderer>& piece : room.Map)
      shown.push_back(piece->IsEnabled() && piece->object().IsActiveSelf());
    return shown;
  }

  engine::SceneObject& wall = engine::CreateObject("Wall");
  TrialRoomController& room = engine::CreateObject("TrialRoom").Add<TrialRoomController>();
  TrialRoomVideoComponent& video = engine::CreateObject("Screen").Add<TrialRoomVideoComponent>();
};

TEST_F(TrialRoomTest, TheMapShowsOnePieceWithTheBaseAndStartsTheVideoOnce) {
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true})) << "the base piece stays";
  video.StartToPrepareVideo(0);
  room.SetMapRotation(2, true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, true}));
  const std::string url = player->lastVideoUrl();
  // The list says probe.webm but the player is given probe.mp4, so the extension is replaced on
  // the way.
  EXPECT_THAT(url, testing::EndsWith("probe.mp4"));
  // Repeating the same rotation must not load the video again, which the single SetURL line in the
  // log confirms.
  room.SetMapRotation(2, true);
  EXPECT_EQ(testing_support::Logged("MoviePlayer::SetURL()"), 1);
  video.PlayVideo();
  ASSERT_TRUE(RunUntil([&] { return player->isPlaying(); }, 6));
}

TEST_F(TrialRoomTest, AnUnlistedOrBrokenVideoPlaysNothingAndFinishesOnce) {
  // Level 1 has an empty name and level 7 lies beyond the three entries; both must end in the same
  // way.
  for (const int level : {1, 7}) {
    TrialRoomVideoComponent& screen = engine::CreateObject("Screen").Add<TrialRoomVideoComponent>();
    screen.LstLevelVideoName = {"probe.webm", "", "missing.webm"};
    RunFrames();
    int finished = 0;
    screen.StartToPrepareVideo(level);
    screen.StartToPrepareVideo();
    screen.PlayVideo();
    // The callback is registered after PlayVideo, so a video that cannot play still has to report
    // its end to a late listener, and only once.
    screen.RegisteVideo(nullptr, {&screen.object(), [&] { ++finished; }});
    RunSeconds(6);
    EXPECT_EQ(finished, 1) << level;
    EXPECT_TRUE(screen.IsPlayVideoOver());
    EXPECT_FALSE(player->isPlaying());
    // The callback refers to the local counter, so the screen goes before the counter does at the
    // end of the pass.
    engine::DestroyNow(&screen.object());
  }
}

TEST_F(TrialRoomTest, AHiddenMovieImageStepsBackOnItsCanvasAndReturnsToItsPlace) {
  engine::SceneObject& other = engine::CreateObject("OtherRoom");
  engine::Frame& image = engine::CreateObject("MovieImage", &other).Add<engine::Frame>();
  image.SetAnchoredPosition3D({440, 90, 0});
  TrialRoomController& controller = other.Add<TrialRoomController>();
  RunFrames();
  controller.WhetherHideRawImage = true;
  controller.SetRawImageState(false);
  EXPECT_FALSE(image.object().IsActiveSelf());
  // Hiding moves the image from depth 0 to 300 and keeps x and y; showing it must restore 0 and
  // not subtract from some other place.
  EXPECT_EQ(image.AnchoredPosition3D(), engine::Vec3(440, 90, 300));
  controller.SetRawImageState(true);
  EXPECT_TRUE(image.object().IsActiveSelf());
  EXPECT_EQ(image.AnchoredPosition3D(), engine::Vec3(440, 90, 0));
}

TEST_F(TrialRoomTest, TheEyeMaskOpensAndClosesByTwoUntilStopped) {
  room.ShakingEyes(true);
  RunSeconds(1);
  // The height goes from 1 to 3 in two seconds and back in two more, so it passes 2 after one
  // second and again after three.
  EXPECT_NEAR(room.EyeMaskRtf->LocalScale().y, 2, 0.05f);
  RunSeconds(2);
  EXPECT_NEAR(room.EyeMaskRtf->LocalScale().y, 2, 0.1f) << "halfway back down from 3";
  room.StopShakingEyes();
  const float held = room.EyeMaskRtf->LocalScale().y;
  RunSeconds(1);
  // Stopping freezes the height where it is and does not return it to 1.
  EXPECT_EQ(room.EyeMaskRtf->LocalScale().y, held);
}

TEST_F(TrialRoomTest, ClickersTakeOnlyALeftClickWhileClickable) {
  PadUIController& pad = engine::CreateObject("PadClicker").Add<PadUIController>();
  int clicks = 0;
  pad.OnClickAction = {&pad.object(), [&] { ++clicks; }};
  // The action is already set, but clicks do not count until SetCanClick has allowed them.
  pad.Click({});
  pad.SetCanClick(true, {&pad.object(), [&] { ++clicks; }});
  EXPECT_TRUE(global->IsSetCanClick);
  pad.Click({.button = engine::MouseButton::Right});
  pad.Click({});
  // Only the last of the three clicks is accepted: the first came too early and the second was a
  // right click. Both callbacks raise the same counter, so a total of 1 also shows that just one
  // of them ran.
  EXPECT_EQ(clicks, 1);
}

TEST_F(TrialRoomTest, ItsFirstFrameStartsTheGamesChanceFromOneSeedWhateverCameBefore) {
  const auto draws = [] {
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) values.push_back(engine::RandomInt(0, 1000000));
    return values;
  };
  // A separate generator with the seed 100 gives the numbers to expect without drawing from the
  // game's own.
  engine::Chance from_the_room(100);
  std::vector<int> expected;
  for (int i = 0; i < 4; ++i) expected.push_back(from_the_room.Int(0, 1000000));
  // The fixture has already run the room's first frame, and nothing may draw a number between that
  // and this check.
  EXPECT_EQ(draws(), expected) << "the room seeded the game's chance when it started";

  // Another seed and four discarded draws move the generator elsewhere, so only a new seeding by
  // the second controller can bring the same four numbers back.
  engine::SeedRandom(7);
  std::ignore = draws();
  engine::CreateObject("AnotherVisit").Add<TrialRoomController>();
  RunFrames();
  EXPECT_EQ(draws(), expected);
}

// Uses the plain video fixture because the test loads its own scene before it creates the room.
class TrialRoomSceneTest : public testing_support::VideoChainTest {};

TEST_F(TrialRoomSceneTest, LeavingForTheStartMenuEndsTheActresssFootsteps) {
  AddScene("TrialRoom", "[]");
  ASSERT_TRUE(engine::Scenes().Load("TrialRoom"));
  RunFrames(2);
  TrialRoomController& room = engine::CreateObject("Room").Add<TrialRoomController>();
  engine::SceneObject& actress = engine::CreateObject("Actress");
  Actor& walker = actress.Add<Actor>();
  room.ActressTF = &actress;
  room.ActressWayPointList = {&engine::CreateObject("Left")};
  UIMainMenuComponent& menu = engine::CreateObject("Mainmenu").Add<UIMainMenuComponent>();
  UIMainMenuDoubleCheck& dialog = engine::CreateObject("DoubleCheck").Add<UIMainMenuDoubleCheck>();
  // The menu and the dialog refer to each other: the menu's button leads to the dialog, and the
  // dialog's confirmation goes back through the menu.
  menu.DoubleCheckCom = &dialog;
  dialog.MainMenuObject = &menu;
  RunFrames();

  room.MoveSteps(StepDirection::StepDirection_Left, 5);
  // Without this the last check would also pass if the footsteps had never started.
  ASSERT_TRUE(walker.IsPlayingSound);
  menu.OnClickBackToStartMenu();
  dialog.OnClickConfirm();
  // No frame runs after the confirmation, so the sound has to be stopped within the call itself.
  EXPECT_FALSE(walker.IsPlayingSound);
}

}  // namespace
}  // namespace game
