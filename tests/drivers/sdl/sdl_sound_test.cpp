/*
 * Opens SDL's sound output and capture on drivers that need no hardware, chosen through
 * SDL_AUDIODRIVER. A test names its driver before it opens anything, since SDL reads the variable
 * when its audio starts. The destructor clears the variable because the environment is shared by
 * the whole process.
 */
#include "drivers/sdl/sdl_sound.h"

#include <cstdlib>
#include <future>

#include "drivers/openal/openal_mixer.h"
#include "engine/audio/microphone.h"
#include "support/world_fixture.h"

namespace drivers {
namespace {

using namespace testing_support;

class SdlSoundTest : public WorldTest {
 protected:
  ~SdlSoundTest() override { unsetenv("SDL_AUDIODRIVER"); }
  static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
};

TEST_F(SdlSoundTest, TheDevicePullsTheMixerInShortBlocks) {
  UseDriver("dummy");
  const auto mixer = MakeOpenAlMixer();
  std::promise<std::size_t> block;
  // The callback runs for block after block, and a second set_value on the promise would throw.
  std::once_flag once;
  const auto output = OpenSdlSoundOutput(*mixer, [&](std::span<const std::int16_t> samples) {
    std::call_once(once, [&] { block.set_value(samples.size() / engine::kMixChannels); });
  });
  ASSERT_TRUE(output);
  // Waits for the first block; two of them may last 25 ms at most, which at 48000 frames a second
  // would be 600 frames each.
  EXPECT_LE(2.0 * block.get_future().get() / engine::kMixRate, 0.025);
}

TEST_F(SdlSoundTest, NoDeviceIsOneWarning) {
  UseDriver("none");
  EXPECT_FALSE(OpenSdlSoundOutput(*MakeOpenAlMixer(), {}));
  EXPECT_EQ(Logged("No sound device"), 1);

  engine::Microphone& microphone = engine::Microphone::Get();
  microphone.Attach(MakeSdlCaptureDevice());
  EXPECT_THAT(microphone.Devices(), testing::IsEmpty());
  EXPECT_FALSE(microphone.Start(1, 44100));
  EXPECT_FALSE(microphone.WaitForSound(1));
}

TEST_F(SdlSoundTest, TheMicrophoneFillsItsClip) {
  UseDriver("disk");
  // 88200 bytes are 44100 samples, one second of mono for a clip of two, so the clip's last sample
  // is still 0. Both bytes of a sample are 0x11, so it reads 0x1111 in either byte order.
  setenv("SDL_DISKAUDIOFILEIN", scratch.Write("input.raw", std::string(88200, '\x11')).c_str(), 1);
  engine::Microphone& microphone = engine::Microphone::Get();
  microphone.Attach(MakeSdlCaptureDevice());
  const auto clip = microphone.Start(2, 44100);
  ASSERT_TRUE(microphone.WaitForSound(10));
  microphone.End();
  EXPECT_FALSE(microphone.IsRecording());
  EXPECT_EQ(clip->Seconds(), 2);
  EXPECT_EQ(clip->pcm->samples.front(), 0x1111);
  EXPECT_EQ(clip->pcm->samples.back(), 0);
}

}  // namespace
}  // namespace drivers
