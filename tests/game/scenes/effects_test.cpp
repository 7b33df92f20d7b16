/*
 * Plays the glitch, blink and eye opening effects in simulated time and checks their state at
 * chosen moments. A callback is passed with the object it belongs to and adds a word or a count to
 * a local variable, which shows whether it ran, how often and in what order.
 */
#include "engine/render/material.h"
#include "game/scenes/effects/blink_effect.h"
#include "game/scenes/effects/eyes_open_controller.h"
#include "game/scenes/effects/glitch_effect.h"
#include "game/scenes/effects/glitch_image_effect.h"
#include "game/scenes/register.h"
#include "support/world_fixture.h"

namespace game {
namespace {

using testing_support::RunSeconds;

class EffectsTest : public testing_support::WorldTest {
 protected:
  // The build's content folder is the source of the noise picture that GlitchImageEffect loads.
  EffectsTest() : WorldTest(testing_support::BuildFolder() + "/content") { RegisterScenesTypes(world.types); }

  // Members are initialised after the base class, so the world already exists when the camera is
  // created.
  engine::SceneObject& camera = engine::CreateObject("Camera");
};

TEST_F(EffectsTest, TheGlitchSwellsAndDiesAwayThenTellsTheLatestCallerOnly) {
  GlitchEffect& glitch = camera.Add<GlitchEffect>();
  std::string told;
  glitch.StartGlitch({&camera, [&] { told += "first "; }});
  RunSeconds(1);
  EXPECT_NEAR(glitch.scanLineJitter(), 0.5f, 0.05f);
  RunSeconds(1.5);
  EXPECT_EQ(glitch.EffectPlayingStatus, 2);
  // This call comes 2.5 s into the first run and starts the clock again: the end falls between 3.9
  // and 4.1 s from here, and the first caller is never told.
  glitch.StartGlitch({&camera, [&] { told += "second "; }});
  RunSeconds(3.9);
  EXPECT_EQ(told, "");
  RunSeconds(0.2);
  EXPECT_EQ(glitch.EffectPlayingStatus, 0);
  EXPECT_EQ(glitch.scanLineJitter(), 0);
  EXPECT_EQ(told, "second ");
}

TEST_F(EffectsTest, TheNoiseGlitchGrainsThePictureWithItsNoiseTexture) {
  GlitchImageEffect& glitch = camera.Add<GlitchImageEffect>();
  ASSERT_TRUE(glitch.noiseTex);
  EXPECT_EQ(glitch.noiseTex->Width(), 256) << "the picture from the resources, not a stand-in";
  const engine::Material* material = glitch.OnImage();
  ASSERT_TRUE(material);
  // The material must hold the very texture the effect loaded, not a copy of equal size.
  EXPECT_EQ(material->textures.at("_NoiseTex").Get(), glitch.noiseTex.Get());
}

TEST_F(EffectsTest, ABlinkClosesHoldsForItsDelayAndOpens) {
  BlinkEffect& blink = camera.Add<BlinkEffect>();
  for (const float delay : {0.0f, 0.5f}) {
    blink.fadeOutDelay = delay;
    std::string told;
    // The callback for opening is passed first but runs last, hence "shut open".
    blink.Blink({&camera, [&] { told += "open "; }}, {&camera, [&] { told += "shut "; }});
    RunSeconds(0.1);
    EXPECT_EQ(told, "shut ");
    // After 0.1 s the eyes are shut in both passes; without a delay they are already opening, with
    // 0.5 s they still wait.
    EXPECT_EQ(blink.state, delay == 0 ? BlinkEffect::State::FadingOut : BlinkEffect::State::WaitingForFadeOut);
    RunSeconds(delay + 0.9);
    EXPECT_EQ(told, "shut open ") << delay;
    EXPECT_EQ(blink.state, BlinkEffect::State::Idle);
    EXPECT_EQ(blink.time, 0);
  }
}

TEST_F(EffectsTest, ClosingOnlyLeavesTheEyesShut) {
  BlinkEffect& blink = camera.Add<BlinkEffect>();
  int told = 0;
  blink.FadeIn({&camera, [&] { ++told; }});
  RunSeconds(1);
  EXPECT_EQ(blink.state, BlinkEffect::State::Idle);
  // Idle alone does not tell open from shut: time is 1 here and 0 after a full blink.
  EXPECT_EQ(blink.time, 1);
  EXPECT_EQ(told, 1);
}

TEST_F(EffectsTest, OpeningTheEyesGrowsTheLidAndThenTakesItAway) {
  engine::SceneObject& lid = engine::CreateObject("EyeLid");
  EyesOpenController& eyes = lid.Add<EyesOpenController>();
  eyes.fTotalTime = 1;
  eyes.fDestScaleY = 3;
  eyes.OpenEyes();
  RunSeconds(0.5);
  // Halfway through the one second the height is midway between 1 and 3.
  EXPECT_NEAR(lid.LocalScale().y, 2, 0.1f);
  RunSeconds(0.6);
  EXPECT_FALSE(lid.IsActiveSelf());
}

}  // namespace
}  // namespace game
