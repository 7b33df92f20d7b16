/*
 * Spawns small widget trees from JSON, runs the world's clock and checks the colours and particle
 * counts that tweens and an emitter leave behind. The fixture registers the animation types before
 * any test spawns content, as the JSON refers to components by type name.
 */
#include "engine/animation/particle_emitter.h"
#include "engine/animation/register.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/world_screen.h"

namespace engine {
namespace {

using namespace testing_support;

class AnimationTest : public ScreenTest {
 protected:
  AnimationTest() {
    RegisterAnimationTypes(world.types);
    InstallAnimation(world);
  }
};

/// Widgets fade as a whole, also while the game is paused, and only the object that was stopped stays where it was.
TEST_F(AnimationTest, TweensFadeAndTintWidgetsOnUnscaledTime) {
  SceneObject& screen = Spawn(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "Frame"}, {"type": "Image", "color": "#204060"}],
       "children": [{"name": "Label", "components": [{"type": "Frame"}, {"type": "Text", "text": "Hall"}]}]},
      {"name": "Badge", "components": [{"type": "Frame"}, {"type": "Image"}]}]})");
  SceneObject& panel = *screen.Find("Panel");
  SceneObject& badge = *screen.Find("Badge");
  int completed = 0;
  // Game time stands still from here on, so only tweens on unscaled time can move.
  Time().scale = 0;
  Tween::FadeTo(
      &panel, 0,
      {.seconds = 0.5f, .ease = Ease::Linear, .unscaled_time = true, .on_complete = {&panel, [&] { ++completed; }}});
  Tween::ColorTo(&badge, {1, 0, 0, 1}, {.seconds = 0.5f, .unscaled_time = true});
  RunSeconds(0.25);
  EXPECT_NEAR(panel.Get<Image>()->color.a, 0.5f, 0.05f);
  // The fade was started on the panel alone; its child's text must follow, and halfway through a
  // linear fade both are at 0.5.
  EXPECT_NEAR(screen.Find<Text>("Panel/Label")->color.a, 0.5f, 0.05f);
  Tween::Stop(&badge);
  const Color stopped = badge.Get<Image>()->color;
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(panel.Get<Image>()->color.a, 0);
  // A fade touches alpha only, so the blue of #204060 is still there at the end.
  EXPECT_NEAR(panel.Get<Image>()->color.b, 0x60 / 255.0f, 1e-3f);
  EXPECT_EQ(badge.Get<Image>()->color, stopped);
  EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, AnEmitterThrowsFadingWidgetsForAWhile) {
  // The inactive child is the pattern for the particles, found by the path "./Spark".
  SceneObject& emitter = Spawn(R"({"name": "Sparks", "components": [{"type": "Canvas"},
      {"type": "ParticleEmitter", "particle": "./Spark", "burst": 3, "rate": 10, "seconds": 1, "lifetime": 0.5,
       "velocity": [0, 100, 0], "autoplay": true}],
      "children": [{"name": "Spark", "active": false, "components": [{"type": "Frame"}, {"type": "Image"}]}]})");
  const ParticleEmitter& sparks = *emitter.Get<ParticleEmitter>();
  RunFrames();
  // The burst of 3 comes at once; the rate may already have added to it.
  EXPECT_GE(sparks.ParticleCount(), 3);
  // At 10 a second and 0.5 s of life, 10 * 0.5 = 5 are alive at a time.
  RunSeconds(0.75);
  // The burst has gone; about five a half second remain, each younger than its lifetime.
  EXPECT_NEAR(sparks.ParticleCount(), 5, 1);
  for (const Image* spark : emitter.GetAllBelow<Image>()) EXPECT_LT(spark->color.a, 1);
  // Emission ends after 1 s and the last particle by 1.5 s; the clock is now past 1.75 s.
  RunSeconds(1);
  EXPECT_EQ(sparks.ParticleCount(), 0);
  EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
}  // namespace engine
