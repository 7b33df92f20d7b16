/*
 * Each test spawns a small scene from JSON, lets simulated time or frames pass and looks at what
 * the components have done to the objects. Some steps are set off by calling a component's method
 * directly, such as OnSkip or OnTriggerEnter, in place of player input or physics. A change of
 * scene is not carried through but read from the Fader as the scene it is heading for.
 */
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "game/devtools/register.h"
#include "game/framework/fader.h"
#include "game/framework/register.h"
#include "game/scenes/story/prison_scenes.h"
#include "game/scenes/story/recap_scenes.h"
#include "game/scenes/story/register.h"
#include "game/scenes/story/star_field.h"
#include "support/world_fixture.h"

namespace game {
namespace {

using namespace testing_support;

class StoryScenesTest : public WorldTest {
 protected:
  // The JSON names components by type, so the types have to be registered before a test spawns
  // anything.
  StoryScenesTest() {
    engine::RegisterRenderTypes(world.types);
    engine::RegisterUiTypes(world.types);
    engine::RegisterPhysicsTypes(world.types);
    RegisterFrameworkTypes(world.types);
    RegisterStoryScenesTypes(world.types);
  }

  // Gives an empty string when there is no Fader yet, so a test can ask before a fade has begun.
  static std::string FadingTo() {
    const engine::SceneObject* fader = engine::FindObject("Fader");
    return fader ? fader->Get<Fader>()->fadeScene : std::string();
  }
  // The object and its Text must exist, since neither lookup is checked.
  static float Alpha(const char* path) { return engine::FindObject(path)->Get<engine::Text>()->color.a; }
};

TEST_F(StoryScenesTest, TheTextCardKeepsItsTimetableAndASkipCutsItShort) {
  for (const bool skip : {false, true}) {
    // The second pass needs a fresh start: a Fader left from the first would still name
    // "Level2_Ozrin", and the old card could be found in place of the new one.
    if (engine::SceneObject* old = engine::FindObject("Card")) engine::DestroyNow(old);
    if (engine::SceneObject* fader = engine::FindObject("Fader")) engine::DestroyNow(fader);
    // The three texts start with alpha 0, so an alpha of 1 later means that the line has been
    // shown.
    Spawn(R"({"name": "Card", "components": [{"type": "TextCardStart", "TextList": ["./A", "./B", "./C"],
              "NormalMap": "./Map"}], "children": [
      {"name": "A", "components": [{"type": "Text", "color": "#ffffff00"}]},
      {"name": "B", "components": [{"type": "Text", "color": "#ffffff00"}]},
      {"name": "C", "components": [{"type": "Text", "color": "#ffffff00"}]},
      {"name": "Map", "components": [{"type": "Image"}]}]})");
    auto* card = engine::FindObject("Card")->Get<TextCardStart>();
    RunSeconds(3.1);
    EXPECT_EQ(card->CurrentIndex, 1);
    if (skip) {
      // At 3.1 s only the first line is due. The skip must show the last one at once, not at 7 s,
      // and start the fade within 1.1 s.
      card->OnSkip();
      EXPECT_EQ(Alpha("Card/C"), 1);
      RunSeconds(1.1);
      EXPECT_EQ(FadingTo(), "Level2_Ozrin");
      continue;
    }
    RunSeconds(4);
    EXPECT_EQ(card->CurrentIndex, 3) << "lines at 3, 5 and 7 s";
    // The waits add up to 3.1 + 4 + 9.7 = 16.8 s here and 17.1 s after the next one, which
    // encloses the 17 s mark.
    RunSeconds(9.7);
    EXPECT_EQ(FadingTo(), "") << "not before 17 s";
    RunSeconds(0.3);
    EXPECT_EQ(FadingTo(), "Level2_Ozrin");
  }
}

TEST_F(StoryScenesTest, TheRecapMovesOnOnlyWithThePadButtonAndClosesAfterItsLastLine) {
  Spawn(R"({"name": "Recap", "components": [{"type": "PreviouslyOnStoryController", "SubtitleList": ["One"],
            "FadeInTime": 0.5, "FadeOutTime": 0.5}],
            "children": [{"name": "Subtitle", "components": [{"type": "Text"}]}, {"name": "PushFlag"}]})");
  auto* recap = engine::FindObject("Recap")->Get<PreviouslyOnStoryController>();
  RunSeconds(1);
  EXPECT_TRUE(recap->IsShowingText);
  EXPECT_TRUE(engine::FindObject("Recap")->Find("PushFlag")->IsActiveSelf());
  EXPECT_EQ(engine::FindObject("Recap/Subtitle")->Get<engine::Text>()->GetText(), "One");
  RunSeconds(5);
  EXPECT_TRUE(recap->IsShowingText) << "nothing but the pad's button moves it on";
  // Starts the fading routine directly, in place of the pad's button.
  recap->StartRoutine(recap->FadeOutText());
  RunSeconds(0.1);
  // The prompt goes off as the fade begins, 0.1 s into its 0.5 s.
  EXPECT_FALSE(engine::FindObject("Recap")->Find("PushFlag")->IsActiveSelf());
  RunSeconds(1);
  EXPECT_FALSE(recap->IsShowingText);
  // The list has one entry, so index 1 is already past its end and no further line is shown.
  EXPECT_EQ(recap->CurrentSubtitleIndex, 1);
}

TEST_F(StoryScenesTest, TheDynamicLineLinksTheStarsThereAreAndOnlyOncePerPad) {
  Spawn(R"([{"name": "Stars", "components": [{"type": "StarField2D", "NumOfLinePoints": 3}]},
            {"name": "Pad", "position": [1600, 500, 0]}, {"name": "Other", "position": [1700, 100, 0]}])");
  // The star field fills starList once frames run; before that there would be nothing to link.
  RunFrames();
  auto* stars = engine::FindObject("Stars")->Get<StarField2D>();
  ASSERT_EQ(stars->starList.size(), 3u);
  for (const engine::Vec2 star : stars->starList) {
    EXPECT_GE(star.x, 1505);
    EXPECT_LT(star.x, 1895);
  }
  stars->CreateDynamicLines(engine::FindObject("Pad"));
  // A Ref does not keep the line alive, so this copy turns false once the line is destroyed.
  const engine::Ref<engine::LineRenderer> first = stars->dynamicLine;
  ASSERT_TRUE(first);
  // Each link has its own two end points, which makes 3 × 2 = 6.
  EXPECT_EQ(first->points.size(), 6u) << "three links for three stars";
  // sortPointsList holds indexes into starList, and its first entry must be the star closest to
  // the pad at (1600, 500).
  const engine::Vec2 nearest = stars->starList[stars->sortPointsList[0].index];
  for (const engine::Vec2 star : stars->starList) {
    EXPECT_LE(glm::distance(nearest, engine::Vec2(1600, 500)), glm::distance(star, engine::Vec2(1600, 500)));
  }
  // The same pad again keeps the existing line; another pad destroys it and builds a new one.
  stars->CreateDynamicLines(engine::FindObject("Pad"));
  EXPECT_EQ(stars->dynamicLine.Get(), first.Get());
  stars->CreateDynamicLines(engine::FindObject("Other"));
  EXPECT_FALSE(first);
  EXPECT_TRUE(stars->dynamicLine);
  RunFrames();
  stars->DestroyDynamicLines();
  EXPECT_FALSE(stars->dynamicLine);
}

TEST_F(StoryScenesTest, ShortLivedThingsGoAndFixedOnesStayTurned) {
  Spawn(R"([{"name": "Spark", "components": [{"type": "AutoDestroyLifeTime", "duration": 0}]},
            {"name": "Vane", "components": [{"type": "AlwaysRotation", "RotateDirection": [0, 90, 0]}]},
            {"name": "Train", "position": [0, 0, 0], "components": [{"type": "RailwayAnimation", "speed": 60, "moveTo": -0.5}]}])");
  RunFrames();
  EXPECT_EQ(engine::FindObject("Spark"), nullptr);
  // The tilt of 10 degrees is set from outside and must be gone after the next frames, with the
  // turn of 90 restored.
  engine::FindObject("Vane")->SetEuler({10, 0, 0});
  RunFrames();
  EXPECT_NEAR(engine::FindObject("Vane")->Euler().y, 90, 1e-3);
  EXPECT_NEAR(engine::FindObject("Vane")->Euler().x, 0, 1e-3);
  RunFrames(20);
  // The train runs towards negative x, so staying above -0.5 means that it has not passed moveTo.
  EXPECT_GT(engine::FindObject("Train")->LocalPosition().x, -0.5f) << "it jumps back before it passes its mark";
}

TEST_F(StoryScenesTest, HiddenCharactersShowNoBubblesAndAnEndingWithoutTextsMovesOnAtOnce) {
  Spawn(
      R"([{"name": "Left", "children": [{"name": "LeftChatBuble", "active": false, "components": [{"type": "Text"}]}]},
            {"name": "Right", "children": [{"name": "RightChatBuble", "active": false, "components": [{"type": "Text"}]}]},
            {"name": "Walker", "tag": "Player", "components": [{"type": "BoxCollider"}]},
            {"name": "Stranger", "components": [{"type": "BoxCollider"}]},
            {"name": "Trigger2", "components": [{"type": "PrisonTrigger", "actorLeft": "/Left", "actorRight": "/Right"}]},
            {"name": "Trigger3", "components": [{"type": "PrisonTrigger", "actorLeft": "/Left", "actorRight": "/Right"}]},
            {"name": "Ending", "components": [{"type": "RealWorldEnddingController", "NestSeceneNameString": "Home"}]}])");
  RunFrames();
  // With no texts to show, the ending must be fading to its scene within the first frames.
  EXPECT_EQ(FadingTo(), "Home");
  auto& walker = *engine::FindObject("Walker")->Get<engine::Collider>();
  auto& stranger = *engine::FindObject("Stranger")->Get<engine::Collider>();
  engine::FindObject("Trigger3")->Get<PrisonTrigger>()->OnTriggerEnter(stranger);
  // This is as long as the wait after which the player's touch shows the bubble below, so a
  // stranger's touch would have had time to work.
  RunSeconds(1.1);
  EXPECT_FALSE(engine::FindObject("Left")->Find("LeftChatBuble")->IsActiveSelf()) << "only the player sets it off";
  engine::FindObject("Trigger2")->Get<PrisonTrigger>()->OnTriggerEnter(walker);
  RunSeconds(2.1);
  // FindObject does not return hidden objects, so null here means that Trigger2 has hidden the
  // character.
  EXPECT_EQ(engine::FindObject("Left"), nullptr);
  engine::FindObject("Trigger3")->Get<PrisonTrigger>()->OnTriggerEnter(walker);
  RunSeconds(1.1);
  // The hidden character can no longer be found by name, so it is reached through a trigger's
  // reference; both triggers refer to the same one.
  const engine::SceneObject* left = engine::FindComponent<PrisonTrigger>()->actorLeft.Get();
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->Find("LeftChatBuble")->IsActiveSelf());
  // IsActiveSelf is the bubble's own flag, while IsActive also needs its parents to be active.
  EXPECT_FALSE(left->Find("LeftChatBuble")->IsActive()) << "the bubble belongs to a hidden character";
}

TEST_F(StoryScenesTest, ThePrisonOpensAndClosesOnItsDrawingWithTheSubtitleInTheMiddle) {
  Spawn(
      R"([{"name": "Drawing", "components": [{"type": "Text"}]}, {"name": "Subtitle", "components": [{"type": "Text"}]},
            {"name": "Mask"}, {"name": "Walker", "tag": "Player", "components": [{"type": "BoxCollider"}]},
            {"name": "Prison", "components": [{"type": "Prison", "DrawingGo": "/Drawing", "SubtitleGo": "/Subtitle",
                                                "MaskGo": "/Mask", "FadeInTime": 0.5}]},
            {"name": "Trigger4", "components": [{"type": "PrisonTrigger", "drawingGo": "/Drawing",
                                                  "SubtitleGo": "/Subtitle", "MaskGo": "/Mask", "FadeInTime": 0.5}]}])");
  // The pointers are taken while all three objects are active, since a lookup by name would miss
  // them once they are hidden.
  engine::SceneObject* drawing = engine::FindObject("Drawing");
  engine::SceneObject* subtitle = engine::FindObject("Subtitle");
  engine::SceneObject* mask = engine::FindObject("/Mask");
  // At each check: is the subtitle shown, the drawing shown, the mask shown.
  const auto expect_card = [&](bool words, bool picture, bool masked, const char* when) {
    EXPECT_EQ(subtitle->IsActiveSelf(), words) << when;
    EXPECT_EQ(drawing->IsActiveSelf(), picture) << when;
    EXPECT_EQ(mask->IsActiveSelf(), masked) << when;
  };
  // The opening is checked at 0.3, 0.8 and 1.6 s: drawing, drawing with subtitle, then nothing.
  RunSeconds(0.3);
  expect_card(false, true, true, "opening, the drawing alone");
  RunSeconds(0.5);
  expect_card(true, true, true, "opening, with its subtitle");
  RunSeconds(0.8);
  expect_card(false, false, false, "opened");

  // The opening has hidden the drawing, so it is switched on again before the closing starts.
  drawing->SetActive(true);
  engine::FindObject("Trigger4")
      ->Get<PrisonTrigger>()
      ->OnTriggerEnter(*engine::FindObject("Walker")->Get<engine::Collider>());
  // The closing shows the same steps one second later, at 1.3, 1.8 and 2.6 s, but ends with the
  // mask still up.
  RunSeconds(1.3);
  expect_card(false, true, true, "closing, the drawing alone");
  RunSeconds(0.5);
  expect_card(true, true, true, "closing, with its subtitle");
  RunSeconds(0.8);
  expect_card(false, false, true, "closed behind the mask");
}

}  // namespace
}  // namespace game
