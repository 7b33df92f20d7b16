/*
 * Checks the screen mask's material: it is made once, kept between images, and given the current
 * Clamp each time. A missing shader yields no material and one report.
 */
#include "engine/render/camera.h"
#include "game/screens/layout/android_content.h"
#include "support/level_screen_fixture.h"

namespace game {
namespace {

using namespace testing_support;

class MarginMaskTest : public LevelScreenTest {
 protected:
  AndroidContent& Mask() {
    engine::SceneObject& camera = engine::CreateObject("Main Camera");
    camera.Add<engine::Camera>();
    return camera.Add<AndroidContent>();
  }
};

TEST_F(MarginMaskTest, TheMaskHandsItsShareToOneKeptMaterial) {
  // Written before the mask first asks for its shader, since the test's content does not otherwise
  // provide it here.
  WriteContent("Resources/Shaders/ScreenBlack.glsl", "uniform float _Clamp;\nvec4 Shade() { return Surface(); }\n");
  AndroidContent& mask = Mask();
  mask.Clamp = 0.14f;
  const engine::Material* first = mask.OnImage();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetFloat("_Clamp"), 0.14f);
  mask.Clamp = 0.2f;
  // The same pointer with a new value: changing Clamp updates the material and does not build
  // another.
  EXPECT_EQ(mask.OnImage(), first);
  EXPECT_EQ(first->GetFloat("_Clamp"), 0.2f);
}

TEST_F(MarginMaskTest, WithoutItsShaderThePictureIsLeftAsItIs) {
  expect_faults = true;
  AndroidContent& mask = Mask();
  EXPECT_EQ(mask.OnImage(), nullptr);
  // Asked twice on purpose, so that a report on each image would show up as 2.
  EXPECT_EQ(mask.OnImage(), nullptr);
  EXPECT_EQ(Logged("ScreenBlack"), 1) << "the missing shader is reported once";
}

}  // namespace
}  // namespace game
