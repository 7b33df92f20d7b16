#include "drivers/sdl/sdl_window.h"

#include <gtest/gtest.h>

namespace drivers {
namespace {

TEST(SdlWindowTest, AWindowFitsItsDisplayInTheShapeItWasAskedFor) {
  const struct {
    glm::ivec2 display, asked;
    float share;
    glm::ivec2 window;
  } cases[] = {
      {{1920, 1080}, {2436, 1125}, 1, {1920, 887}},      // too wide: as wide as the display, still a phone's shape
      {{1920, 1080}, {1024, 1400}, 1, {790, 1080}},      // too high
      {{1920, 1080}, {1280, 720}, 1, {1280, 720}},       // a smaller window keeps its size
      {{1920, 1080}, {1920, 1080}, 1, {1920, 1080}},     // as large as the display
      {{1920, 1080}, {1920, 1080}, 0.85f, {1632, 918}},  // the usual window leaves room for the desktop's bars
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitWindowSize(c.display, c.asked, c.share), c.window) << c.asked.x << "x" << c.asked.y;
}

}  // namespace
}  // namespace drivers
