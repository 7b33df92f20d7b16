/*
 * Runs the title, between-level and notice cards on simulated time and checks which scene each one
 * moves on to. A card that ends leaves a Fader object in the world, and the scene name on it is
 * what the tests read, so no scene has to be loaded. The cards are spawned from JSON, which is why
 * the fixture registers the render, UI, framework and card types first.
 */
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/register.h"
#include "game/frontend/cards/register.h"
#include "game/frontend/cards/title.h"
#include "support/game_save_fixture.h"

namespace game {
namespace {

using namespace testing_support;

class CardsTest : public SaveTest {
 protected:
  CardsTest() {
    engine::RegisterRenderTypes(world.types);
    engine::RegisterUiTypes(world.types);
    RegisterFrameworkTypes(world.types);
    RegisterCardTypes(world.types);
  }

  // Returns an empty string while no Fader object exists, so "not fading yet" and "fading to
  // nowhere" read the same.
  static std::string FadingTo() {
    const engine::SceneObject* fader = engine::FindObject("Fader");
    return fader ? fader->Get<Fader>()->fadeScene : std::string();
  }
};

TEST_F(CardsTest, TheBetweenLevelCardShowsTheComingLevelAndAnUnknownOneAsNothing) {
  GlobalManager& global = AddGlobalManager();
  global.LstStringSceneName = {"Level01", "Level02", "Level03", "Level04"};
  // Level 2 is the third entry in the scene, title and content lists, hence Level03. Level 7 lies
  // past the end of all of them and must give an empty title and no scene.
  for (const int level : {2, 7}) {
    // What the first pass left must go, or the second would find the old card, or read Level03
    // from the old fader.
    if (engine::SceneObject* old = engine::FindObject("Card")) engine::DestroyNow(old);
    if (engine::SceneObject* fader = engine::FindObject("Fader")) engine::DestroyNow(fader);
    GlobalData::LastLevelID() = level;
    Spawn(R"({"name": "Card", "components": [{"type": "TransitionTitleController", "TransitionTime": 1,
              "TitleList": ["T0", "T1", "T2"], "ContentList": ["C0", "C1", "C2"], "TitleText": "./Title",
              "ContentText": "./Content"}], "children": [{"name": "Title", "components": [{"type": "Text"}]},
                                                          {"name": "Content", "components": [{"type": "Text"}]}]})");
    RunFrames();
    const std::string title = engine::FindObject("Card/Title")->Get<engine::Text>()->GetText();
    EXPECT_EQ(title.empty(), level != 2) << "the key's text, or nothing past the list";
    RunSeconds(2.1);
    EXPECT_EQ(FadingTo(), level == 2 ? "Level03" : "");
  }
}

TEST_F(CardsTest, TheTitleBlinksUntilAKeyAndFadesFourSecondsLater) {
  Spawn(R"({"name": "Title", "components": [{"type": "Title", "TipGo": "./Tip", "LogoGo": "./Logo",
            "NextSceneName": "Hall", "StartLevelID": 1}], "children": [{"name": "Tip"}, {"name": "Logo"}]})");
  RunFrames();
  const engine::SceneObject* tip = engine::FindObject("Title/Tip");
  // Just past two seconds the tip is hidden, and two seconds later it is back. The extra 0.05
  // keeps both checks clear of the moment of switching.
  RunSeconds(2.05);
  EXPECT_FALSE(tip->IsActiveSelf());
  RunSeconds(2);
  EXPECT_TRUE(tip->IsActiveSelf());
  // Sets the mode directly instead of sending a key press.
  Title::GetInstance()->CurrentTitleMode = Title::TitleMode_ToGame;
  // 3.9 s is just short of the four seconds and 3.9 + 0.2 = 4.1 s just past them, which brackets
  // the moment the fade begins.
  RunSeconds(3.9);
  EXPECT_EQ(FadingTo(), "");
  RunSeconds(0.2);
  EXPECT_EQ(FadingTo(), "Hall");
  EXPECT_EQ(GlobalData::LastLevelID(), 1);
}

TEST_F(CardsTest, ANoticeWithNoTimeMovesOnAtOnce) {
  Spawn(R"({"name": "Notice", "components": [{"type": "AntiEnthrallment", "TimeForTransitionToNextScene": 0}]})");
  RunFrames();
  EXPECT_EQ(FadingTo(), "LoginPlatformChoose");
}

}  // namespace
}  // namespace game
