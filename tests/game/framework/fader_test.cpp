/*
 * Plays whole fades between small made-up scenes: Initiate::Fade covers the screen, loads the
 * target, uncovers it and announces the end on the event bus. Progress is read from the Fader on
 * the object of that name. Nobody listens to the fade-over event, so the bus logs a warning for
 * it, and counting the warnings counts the announcements. The bus from the Start scene therefore
 * has to outlive the change to Target.
 */
#include "game/framework/fader.h"

#include "engine/scene/scenes.h"
#include "game/framework/events/event_manager.h"
#include "support/framework_fixture.h"

namespace game {
namespace {

using namespace testing_support;

constexpr const char* kFadeOverWarning = "\"EVENT_ID_GAME_FADE_OVER\" triggered has no listeners!";

class FaderTest : public FrameworkTest {
 protected:
  FaderTest() {
    AddScene("Start", R"([{"name": "Bus", "components": [{"type": "EventManager"}]}])");
    AddScene("Target", R"([{"name": "Marker"}])");
    AddScene("Aside", R"([{"name": "Extra"}])");
    engine::Scenes().Load("Start");
    RunFrames();
  }

  static Fader* Current() {
    engine::SceneObject* object = engine::FindObject("Fader");
    return object ? object->Get<Fader>() : nullptr;
  }
  /// Runs until the fade has ended, and says whether it did within a few seconds.
  static bool Finish() {
    return RunUntil([] { return !Current() && !Initiate::IsFading(); }, 5);
  }
};

TEST_F(FaderTest, CoversLoadsTheSceneUncoversAndAnnouncesTheEndOnce) {
  Initiate::Fade("Target", engine::kBlack, 2);
  // A Ref turns false once its object is destroyed, so the check after the scene change proves
  // that the same fader lived through the load.
  const engine::Ref<Fader> fader = Current();
  ASSERT_TRUE(fader);
  EXPECT_TRUE(Initiate::IsFading());

  // One step on each of the frame's two overlay passes, easing towards a target beyond full cover.
  RunFrames();
  const float t = 2 * static_cast<float>(kFrameSeconds);
  const float once = 1.1f * t;
  // Each step covers the share t of what is left up to 1.1. With t = 0.1 the first step would give
  // 0.11 and the second 0.11 + 0.99 * 0.1 = 0.209.
  EXPECT_NEAR(fader->alpha, once + (1.1f - once) * t, 1e-5);

  float rise = 1;
  for (float last = fader->alpha; !fader->finishFadeOut; last = fader->alpha) {
    RunFrames();
    // Easing means that each frame adds less than the one before; a linear fade would fail here.
    EXPECT_LT(fader->alpha - last, rise);
    rise = fader->alpha - last;
  }
  EXPECT_GE(fader->alpha, 1);
  ASSERT_TRUE(RunUntil([&] { return engine::Scenes().ActiveName() == "Target"; }, 1));
  ASSERT_TRUE(fader);
  EXPECT_TRUE(fader->isFadeIn);
  EXPECT_TRUE(Initiate::IsFading());

  ASSERT_TRUE(Finish());
  EXPECT_NE(engine::FindObject("Marker"), nullptr);
  EXPECT_EQ(Logged(kFadeOverWarning), 1);
  RunFrames(30);
  EXPECT_EQ(Logged(kFadeOverWarning), 1);
}

TEST_F(FaderTest, ABuildIndexNamesTheScene) {
  // Scenes are numbered from 0 in the order in which the fixture adds them, so 1 is Target.
  Initiate::Fade(1);
  ASSERT_TRUE(Finish());
  EXPECT_EQ(engine::Scenes().ActiveName(), "Target");
}

TEST_F(FaderTest, ATargetThatCannotLoadUncoversTheCurrentScene) {
  expect_faults = true;
  const std::vector<std::function<void()>> fades = {[] { Initiate::Fade("Nowhere"); }, [] { Initiate::Fade(""); },
                                                    [] { Initiate::Fade(99); }, [] { Initiate::Fade(-1); }};
  for (std::size_t fade = 0; fade < fades.size(); ++fade) {
    fades[fade]();
    EXPECT_TRUE(Finish()) << fade;
    EXPECT_EQ(engine::Scenes().ActiveName(), "Start");
    // The log is not cleared between the fades, so the count grows by one for each: three after
    // the third.
    EXPECT_EQ(Logged(kFadeOverWarning), static_cast<int>(fade + 1));
  }
  EXPECT_EQ(Logged("\"Nowhere\" is neither in the build list nor in an open bundle"), 1);
  EXPECT_EQ(Logged("The build list has no scene 99"), 1);
}

TEST_F(FaderTest, AnotherSceneArrivingWhileCoveringEndsTheFadeWithoutItsOwnLoad) {
  Initiate::Fade("Target");
  RunFrames(3);
  // An additive load leaves Start open, yet the arrival alone ends the covering, and Target is
  // never loaded.
  ASSERT_NE(engine::Scenes().LoadInBackground("Aside", engine::LoadMode::Additive), nullptr);
  ASSERT_TRUE(Finish());
  EXPECT_NE(engine::FindObject("Extra"), nullptr);
  EXPECT_EQ(engine::FindObject("Marker"), nullptr);
  EXPECT_EQ(Logged(kFadeOverWarning), 1);
}

}  // namespace
}  // namespace game
