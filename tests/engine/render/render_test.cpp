/*
 * Draws small scenes and checks them by their pixels, by the corners that objects report and by
 * clicks at projected points. Objects come from JSON, and textures that the content does not name
 * are set on them afterwards; a frame then runs before the screen is captured. Positions pass
 * between world, canvas and screen through the camera, so many expected numbers follow from its
 * size: an orthographic size of 5 shows 10 units over 1080 pixels, 108 a unit.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "support/world_screen.h"

namespace engine {
namespace {

using namespace testing_support;

// Sets up a screen over the gallery's content and a sliced picture made in memory. Sprites point
// at the picture, so it is a member that outlasts the test body.
class RenderTest : public ScreenTest {
 protected:
  RenderTest() : ScreenTest(BuildFolder() + "/gallery-content") {
    // White with a transparent corner, sliced like a panel.
    Pixels white(8, 8);
    std::ranges::fill(white.bytes, 0xff);
    // Byte 3 of a row is the alpha of its first texel, as a texel has four channels. The border of
    // 2 keeps this corner out of the middle.
    white.Row(0)[3] = 0;
    picture.SetPixels(std::move(white));
    picture.border = Vec4(2);
  }

  // Compares red, green and blue but not alpha. The tolerance of 0.02 is about 5 steps of 255,
  // room for rounding in blending; a fraction in the position is cut off.
  static void ExpectColor(const Pixels& pixels, Vec2 at, Color wanted, const char* what) {
    const Color seen = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(seen.r, wanted.r, 0.02f) << what;
    EXPECT_NEAR(seen.g, wanted.g, 0.02f) << what;
    EXPECT_NEAR(seen.b, wanted.b, 0.02f) << what;
  }

  Texture picture;
};

TEST_F(RenderTest, TheScreenshotShowsCamerasSpritesAndTheUiInTheirColours) {
  Spawn(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographic": true, "orthographic_size": 5, "background": "#000080"}]},
            {"name": "Plain", "position": [-4, 0, 0], "components": [{"type": "SpriteRenderer", "size": [2, 2],
                                                                     "color": "#ff0000"}]},
            {"name": "Pictured", "position": [4, 0, 0], "components": [{"type": "SpriteRenderer", "size": [2, 2],
                                                                        "color": "#00ff00"}]},
            {"name": "Screen", "components": [{"type": "Canvas"}], "children": [
              {"name": "Veil", "components": [{"type": "Frame", "anchored_position": [0, 300], "size_delta": [200, 200]},
                                              {"type": "Image", "color": "#ffffff80"}]},
              {"name": "Icon", "components": [{"type": "Frame", "anchored_position": [0, -300], "size_delta": [100, 100]},
                                              {"type": "Image", "color": "#ffff00"}]}]}])");
  // The plain sprite keeps no texture, so textured and untextured shapes are mixed in one frame.
  FindObject("Pictured")->Get<SpriteRenderer>()->sprite = &picture;
  FindObject("Icon")->Get<Image>()->sprite = Texture::Find("Pictures/UI/Panel");
  RunFrames();
  const Pixels shot = Screen::Capture();
  ASSERT_EQ(shot.width, 1920);
  ASSERT_EQ(shot.height, 1080);
  // Textured shapes are the texture times their colour, however many kinds are drawn in the frame.
  ExpectColor(shot, {10, 10}, {0, 0, 0.5f, 1}, "background");
  // Four units from the centre are 4 * 108 = 432 pixels, so this samples x 528, the middle of the
  // sprite.
  ExpectColor(shot, {960 - 4 * 108, 540}, {1, 0, 0, 1}, "plain sprite");
  ExpectColor(shot, {960 + 4 * 108, 540}, {0, 1, 0, 1}, "textured sprite");
  // The veil's alpha is 0x80, about 0.5: blue becomes 0.5 * 1 + 0.5 * 0.5 = 0.75, and red and
  // green 0.5. Its anchored y of 300 puts it at 540 + 300 = 840, as the rows of the shot run the
  // same way as the canvas's y.
  ExpectColor(shot, {960, 840}, {0.5f, 0.5f, 0.75f, 1}, "half transparent image over the background");
  ExpectColor(shot, {960, 240}, {1, 1, 0, 1}, "textured image");
}

// What a text in the world draws lies inside the corners that it reports, and fills them but for the room of its
// line: centred on its place, from its place when aligned left, and narrowed to its most width when it shrinks.
TEST_F(RenderTest, ATextInTheWorldDrawsWithinTheCornersItReports) {
  Spawn(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographic": true, "orthographic_size": 5, "background": "#000000"}]},
            {"name": "Label", "components": [{"type": "WorldText", "text": "Harbour office", "size": 1}]}])");
  WorldText& text = *FindObject("Label")->Get<WorldText>();
  const Camera& eye = *Camera::Main();
  const struct {
    TextAlignment alignment;
    float max_width;
    const char* what;
  } cases[] = {
      {TextAlignment::Center, 0, "centred"},
      {TextAlignment::Left, 0, "aligned left"},
      {TextAlignment::Center, 3, "shrunk into three units"},
  };
  for (const auto& c : cases) {
    text.alignment = c.alignment;
    text.max_width = c.max_width;
    // A most width of 0 stands for no limit here, so shrinking is switched on just for the last
    // case.
    text.shrink_to_fit = c.max_width > 0;
    // The changed text is laid out and drawn in this frame, before its corners and pixels are
    // read.
    RunFrames(1);
    // Starting from reversed extremes lets the first corner set both ends.
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec3& corner : DrawnCorners(*FindObject("Label"))) {
      low = glm::min(low, Vec2(eye.WorldToScreen(corner)));
      high = glm::max(high, Vec2(eye.WorldToScreen(corner)));
    }
    const Pixels shot = Screen::Capture();
    Vec2 lit_low(1e9f), lit_high(-1e9f);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // The background is black, so a pixel at least half bright belongs to a letter.
        if (shot.At(x, y).r < 0.5f) continue;
        lit_low = glm::min(lit_low, Vec2(x, y));
        // A pixel covers x to x + 1, so its far side is what counts for the upper end.
        lit_high = glm::max(lit_high, Vec2(x + 1, y + 1));
      }
    }
    // When nothing is lit the ends keep their starting values and this stops the test; the lower
    // bounds below would otherwise pass on 1e9.
    ASSERT_LT(lit_low.x, lit_high.x) << c.what;
    EXPECT_GE(lit_low.x, low.x - 1) << c.what;
    EXPECT_GE(lit_low.y, low.y - 1) << c.what;
    EXPECT_LE(lit_high.x, high.x + 1) << c.what;
    EXPECT_LE(lit_high.y, high.y + 1) << c.what;
    // Its ends are the text's own, but for the letters' bearings (a tenth of the size at most); a line's height leaves
    // room above and below the letters.
    EXPECT_NEAR(lit_low.x, low.x, 11) << c.what;
    EXPECT_NEAR(lit_high.x, high.x, 11) << c.what;
    // 108 pixels a unit on this screen.
    if (c.alignment == TextAlignment::Left) {
      EXPECT_NEAR(low.x, 960, 3) << c.what;
    } else {
      // The middle of the text is on x 960 when the two ends add up to 1920.
      EXPECT_NEAR(low.x + high.x, 2 * 960, 3) << c.what;
    }
    if (c.max_width > 0) {
      // Three units are 324 pixels, with one more allowed for rounding.
      EXPECT_LE(high.x - low.x, c.max_width * 108 + 1) << c.what;
    }
  }
}

TEST_F(RenderTest, MissingPicturesAndShadersAreReportedOnceAndStandIn) {
  // Tells the fixture that faults are wanted in this test.
  expect_faults = true;
  // Asking three times shows that the lookup reports a missing name once and not on each call. A
  // missing texture still yields a usable one, while a missing shader yields null, which callers
  // have to check.
  for (int ask = 0; ask < 3; ++ask) {
    const Texture* missing = Texture::Find("Pictures/Nowhere");
    ASSERT_NE(missing, nullptr);
    EXPECT_GT(missing->Width(), 0);
    EXPECT_EQ(Shader::Find("Effects/Nothing"), nullptr);
  }
  EXPECT_EQ(Logged("Pictures/Nowhere"), 1);
  EXPECT_EQ(Logged("Effects/Nothing"), 1);
}

TEST_F(RenderTest, RaysAndProjectionsAgreeAndAButtonInTheWorldIsClickedThroughTheCamera) {
  // For a list, Spawn returns the first object, which is the camera's here.
  SceneObject& top = Spawn(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 2, -8], "rotation": [10, 0, 0],
                                 "components": [{"type": "Camera", "field_of_view": 60}]},
      {"name": "Sign", "position": [1, 1, 0], "rotation": [0, 20, 0], "scale": [0.01, 0.01, 0.01],
       "components": [{"type": "Canvas", "mode": "World"}, {"type": "Frame", "size_delta": [200, 100]}],
       "children": [{"name": "Press", "components": [{"type": "Frame", "size_delta": [200, 100]}, {"type": "Image"},
                                                     {"type": "Button"}]}]}])");
  const Camera& camera = *top.Get<Camera>();
  const Vec3 point{1.5f, 0.5f, 2};
  const Vec3 screen = camera.WorldToScreen(point);
  // The depth in z is dropped for the ray, while ScreenToWorld below needs it to get back to the
  // one point.
  const Ray ray = camera.ScreenRay(Vec2(screen));
  // The projection onto the ray is a distance along it because the direction has length one. If
  // the ray passes through the point, At(along) gives that point back.
  const float along = glm::dot(point - ray.origin, ray.direction);
  EXPECT_LT(glm::length(ray.At(along) - point), 1e-3f);
  EXPECT_LT(glm::length(camera.ScreenToWorld(screen) - point), 1e-3f);

  int clicks = 0;
  Button& button = *FindObject("Sign/Press")->Get<Button>();
  button.clicked.Add({&button, [&] { ++clicks; }});
  Click(Vec2(camera.WorldToScreen(FindObject("Sign")->Position())));
  EXPECT_EQ(clicks, 1);
  // The sign is 200 wide, so its edge is at 100 in its own units and 150 is beside the button; the
  // count must stay at 1.
  Click(Vec2(camera.WorldToScreen(FindObject("Sign")->ToWorldPoint({150, 0, 0}))));
  EXPECT_EQ(clicks, 1);
}

TEST_F(RenderTest, ACanvasOnACameraFillsItsViewAndIsHitThroughIt) {
  Spawn(R"([{"name": "Eye", "position": [3, 1, -5], "rotation": [0, 15, 0],
              "components": [{"type": "Camera", "field_of_view": 50}]},
            {"name": "Screen", "components": [{"type": "Canvas", "mode": "Camera", "camera": "/Eye",
                                              "plane_distance": 4}],
             "children": [{"name": "Corner", "components": [
               {"type": "Frame", "anchor_min": [1, 0], "anchor_max": [1, 0], "pivot": [1, 0],
                "size_delta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]}]}])");
  // The two sizes differ in shape, 16:9 and 4:3, so a canvas fitted to one alone would miss the
  // corner on the other. The loop leaves the screen at 1024 by 768, which the clicks below rely
  // on.
  for (const glm::ivec2 size : {glm::ivec2(1920, 1080), glm::ivec2(1024, 768)}) {
    Resize(size);
    const Frame& corner = *FindObject("Screen/Corner")->Get<Frame>();
    // The least corner of the rectangle moved right by its width is the lower right one, which is
    // anchored to the corner of the view.
    const Vec2 far_corner = corner.LocalToScreen(corner.LocalRect().Min() + Vec2(corner.Width(), 0));
    EXPECT_NEAR(far_corner.x, size.x, 1) << size.x;
    EXPECT_NEAR(far_corner.y, 0, 1) << size.x;
  }
  int clicks = 0;
  Button& button = *FindObject("Screen/Corner")->Get<Button>();
  button.clicked.Add({&button, [&] { ++clicks; }});
  Click(Vec2(1024 - 20, 20));
  // 300 pixels from the right edge is beyond the button, so this click adds nothing.
  Click(Vec2(1024 - 300, 20));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
