/*
 * Checks how a slider position between 0 and 1 becomes the audio volume parameter.
 */
#include "engine/audio/audio.h"
#include "game/world/sound/volume_ui_controller.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

class VolumeTest : public StoryTest {};

TEST_F(VolumeTest, TheSliderSetsTheWholeNumberOfTheVolume) {
  auto& volume = engine::CreateObject("Speaker").Add<VolumeUIController>();
  // The fraction is dropped, not rounded: 0.9 of 15 is 13.5 and is heard as 13. The slider still
  // reports 0.9, not 13 / 15.
  for (const auto& [rate, interval, heard] :
       {std::tuple(0.25f, 80.0f, 20.0f), std::tuple(0.9f, 15.0f, 13.0f), std::tuple(0.0f, 60.0f, 0.0f)}) {
    volume.SoundDBInterval = interval;
    volume.ApplyVolumnValue(rate);
    EXPECT_EQ(engine::Audio::Get().Parameter("Volume"), heard) << rate << " of " << interval;
    EXPECT_FLOAT_EQ(volume.GetCurrentRate(), rate);
  }
}

}  // namespace
}  // namespace game
