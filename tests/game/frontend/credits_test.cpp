/*
 * Covers the credits: how a group builds its name entries, how the view sizes its lists and
 * scrolls to an end, and how the credit movie finishes. Objects are put together by hand on top of
 * the video fixture, which supplies the global manager and the save that the tests read back.
 * Building and layout settle over frames, so most checks follow a few simulated frames or seconds.
 */
#include "engine/ui/frame.h"
#include "engine/ui/layout.h"
#include "game/framework/fader.h"
#include "game/frontend/credits/ui_credit_video.h"
#include "game/frontend/credits/ui_credit_view_component.h"
#include "game/scenes/video/ui_video_player_component.h"
#include "support/game_video_fixture.h"

namespace game {
namespace {

using testing_support::RunFrames;
using testing_support::RunSeconds;

class CreditsTest : public testing_support::VideoChainTest {
 protected:
  // Counts the Fader components in the world, so a movie that finished twice would show up as more
  // than one.
  int Fades() const { return static_cast<int>(engine::FindComponents<Fader>().size()); }
};

TEST_F(CreditsTest, AGroupShowsTheRoleBesideTheFirstNameOnly) {
  engine::SceneObject& group_object = engine::CreateObject("Cast");
  UICreditGroupComponent& group = group_object.Add<UICreditGroupComponent>();
  group.LayoutTrans = &engine::CreateObject("Layout", &group_object);
  engine::SceneObject& entry = engine::CreateObject("Entry");
  entry.Add<UICreditElementComponent>();
  // The entry serves as a template to copy, so it is switched off and does not itself show as a
  // line.
  entry.SetActive(false);
  group.ElementTemplate = &entry;
  CreditsPersonInfo voices;
  voices.PersonTitleTag = "Credits_Voices";
  voices.LstPersonName = {"Ada", "Bo", "Cy"};
  CreditsPersonInfo written;
  written.InputPersonTitle = "Sound";
  written.LstPersonName = {"Di"};
  group.SetCreditGroupData({voices, written});
  // One entry for each name across both groups of people: three voices and one sound credit make
  // 4.
  ASSERT_EQ(group.Entries().size(), 4u);
  std::vector<std::string> titles, names;
  for (const engine::Ref<engine::SceneObject>& made : group.Entries()) {
    titles.push_back(made->Get<UICreditElementComponent>()->TitleTagOfPerson);
    names.push_back(made->name);
  }
  // The tag goes to Ada alone. Bo and Cy are left blank so that the role is not repeated, and Di's
  // is blank because her role is given as typed text, which is checked below.
  EXPECT_EQ(titles, (std::vector<std::string>{"Credits_Voices", "", "", ""}));
  EXPECT_EQ(names.front(), "PersonInfo[Ada]");
  EXPECT_EQ(group.Entries().back()->Get<UICreditElementComponent>()->InputPersonTitle, "Sound");

  group.SetCreditGroupData({written});
  // The frame lets the old entries leave the layout before its children are counted.
  RunFrames();
  EXPECT_EQ(group.Entries().size(), 1u) << "a second build keeps nothing of the first";
  EXPECT_EQ(group_object.Find("Layout")->ChildCount(), 1);
}

// Without a credits asset every group is hidden and its lists need no height at all.
TEST_F(CreditsTest, EveryListOfTheViewTakesTheHeightItsEntriesNeed) {
  engine::SceneObject& view_object = engine::CreateObject("CreditView");
  view_object.Add<engine::Frame>();
  // Builds a group with a layout 500 high that holds one line of 40. The wrong starting height
  // makes sure that a matching height at the end was really set by the view.
  const auto list = [&](const char* name) -> engine::SceneObject& {
    engine::SceneObject& group = engine::CreateObject(name, &view_object);
    group.Add<engine::Frame>();
    engine::SceneObject& layout = engine::CreateObject("Layout", &group);
    layout.Add<engine::Frame>().SetHeight(500);
    layout.Add<engine::StackLayout>();
    engine::SceneObject& line = engine::CreateObject("Line", &layout);
    line.Add<engine::Frame>().SetHeight(40);
    return group;
  };
  UICreditGroupComponent& cast = list("Cast").Add<UICreditGroupComponent>();
  cast.LayoutTrans = cast.object().Find("Layout");
  UICreditSpcialGroupComponent& special = list("Special").Add<UICreditSpcialGroupComponent>();
  special.LayoutTrans = special.object().Find("Layout");
  UICreditViewComponent& view = view_object.Add<UICreditViewComponent>();
  view.CastGroup = &cast;
  view.SpecialGroup = &special;
  RunFrames(2);
  // The expected value is what the layout itself asks for on axis 1, the vertical one, so the
  // check holds whatever the hidden groups need.
  for (const engine::SceneObject* layout : {cast.LayoutTrans.Get(), special.LayoutTrans.Get()}) {
    EXPECT_FLOAT_EQ(layout->Get<engine::Frame>()->Height(), engine::PreferredSize(*layout, 1))
        << layout->Parent()->name;
  }
  EXPECT_EQ(testing_support::Logged("[CreditShowIssue]rec4.sizeDelta"), 1);
}

TEST_F(CreditsTest, TheScrollEndsHalfAScreenAboveTheView) {
  // The end is the content height plus half the screen plus the extra. The half is taken in whole
  // numbers: 1081 gives 540, so the result is 2550.
  EXPECT_EQ(UICreditViewComponent::ScrollEnd(2000, 1081, 10), 2000 + 540 + 10);
  EXPECT_EQ(UICreditViewComponent::ScrollEnd(0, 1080, 0), 540);
}

TEST_F(CreditsTest, CreditsWithoutAnAssetScrollByEmptyAndEnd) {
  global->StartMenuSceneName = "BeforeGameSetting";
  engine::SceneObject& view_object = engine::CreateObject("CreditView");
  UICreditViewComponent& view = view_object.Add<UICreditViewComponent>();
  // A large step lets the scroll reach its end within the two simulated seconds.
  view.MaxDistanceDelta = 2000;
  RunSeconds(2);
  EXPECT_FALSE(view.IsPlaying());
  EXPECT_TRUE(global->NotPlayLogoVideo);
  EXPECT_TRUE(save->IsGameFinished()) << "showing the credits finishes the game";
}

TEST_F(CreditsTest, TheCreditMovieFinishesOnceHoweverItIsEnded) {
  // Set beforehand so that the test can see the finish clear it.
  global->NeedPlayEndingVideo = true;
  engine::SceneObject& scene = engine::CreateObject("Credit");
  engine::SceneObject& screen = engine::CreateObject("Screen", &scene);
  screen.Add<MoviePlayer>();
  UIVideoPlayerComponent& screen_player = screen.Add<UIVideoPlayerComponent>();
  UICreditVideo& movie = scene.Add<UICreditVideo>();
  movie.VideoPlayCom = &screen_player;
  // The file does not exist, so playback cannot run its course, and the movie must still count as
  // finished.
  movie.PathOfCreditVideo = "missing.webm";
  RunSeconds(0.5);
  EXPECT_TRUE(movie.IsFinished());
  EXPECT_FALSE(global->NeedPlayEndingVideo);
  // The close button and the player's own end callback both arrive after the movie has finished.
  // Neither may start another fade.
  movie.OnClickCloseBtn();
  screen_player.__CallBackVideoOver();
  EXPECT_EQ(Fades(), 1) << "one fade to the start menu";
}

}  // namespace
}  // namespace game
