/*
 * Plays a real video file through the FFmpeg decoder and checks picture, sound and the notices for
 * prepared, ended and failed. The listeners append a word to one string, and NoticesAfter() runs
 * the world, then returns and empties it, so an expectation shows the exact notices and their
 * order since the last read.
 */
#include "engine/video/video_player.h"

#include <utility>

#include "drivers/ffmpeg/ffmpeg_decoder.h"
#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "support/world_sound.h"

namespace engine {
namespace {

using namespace testing_support;

class VideoPlayerTest : public SoundTest {
 protected:
  VideoPlayerTest() {
    // Must be attached before a test prepares or plays, as the player needs it to open the file.
    AttachVideoDecoder(std::make_unique<drivers::FfmpegDecoder>());
    player.prepared.Add({&player, [this](VideoPlayer&) { notices += "prepared "; }});
    player.ended.Add({&player, [this](VideoPlayer&) { notices += "ended "; }});
    player.failed.Add({&player, [this](VideoPlayer&, const std::string&) { notices += "failed "; }});
    player.SetUrl(probe);
  }

  std::string NoticesAfter(double seconds) {
    RunSeconds(seconds);
    return std::exchange(notices, {});
  }

  /// The brightest red in the picture, as the renderer would get it.
  int Brightest() {
    // Nothing draws the texture here, so the hook that brings its pixels up to date is called by
    // hand.
    player.Picture()->before_use();
    const std::vector<std::uint8_t>& bytes = player.Picture()->pixels().bytes;
    int brightest = 0;
    // A step of one whole pixel from index 0 reads just the first channel, red.
    for (std::size_t i = 0; i < bytes.size(); i += Pixels::kChannels) brightest = std::max<int>(brightest, bytes[i]);
    return brightest;
  }

  const std::string probe = StreamingAssetsPath() + "/video/probe.mp4";
  VideoPlayer& player = CreateObject("Screen").Add<VideoPlayer>();
  std::string notices;
};

TEST_F(VideoPlayerTest, PlaysPictureAndSoundToTheEndWhateverTheTimeScale) {
  // The game's time stands still for the whole test, and the video has to run on regardless.
  Time().scale = 0;
  RenderTexture target(1920, 1080);
  player.target_texture = &target;
  player.audio_source = &player.object().Add<AudioSource>();
  player.Play();
  RunFrames();
  EXPECT_LT(Brightest(), 60) << "the card has yet to fade in";
  EXPECT_GT(Listen(1).Level(), -50);
  EXPECT_GT(Brightest(), 180);

  player.audio_source->SetEnabled(false);
  // Lets sound that is already on its way run out before the silence is measured.
  Listen(0.1);
  EXPECT_EQ(Listen(0.1).Level(), Recording::kSilence);
  player.Pause();
  EXPECT_EQ(NoticesAfter(5), "prepared ");
  player.Play();
  // About 1.2 seconds have played before the pause, so this stops roughly a tenth of a second
  // short of the end, and the next second brings the notice.
  EXPECT_EQ(NoticesAfter(player.Duration() - 1.3), "");
  EXPECT_EQ(NoticesAfter(1), "ended ");
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, EachPreparationGetsOneLaterNoticeUnlessSuperseded) {
  player.Prepare();
  player.object().SetActive(false);
  // The notice does not come from within Prepare() but later, and it comes even though the object
  // is inactive by then.
  EXPECT_EQ(notices, "");
  EXPECT_EQ(NoticesAfter(0.1), "prepared ");
  player.Prepare();
  EXPECT_EQ(NoticesAfter(0.1), "prepared ");

  player.SetUrl("missing.mp4");
  player.Prepare();
  player.SetUrl(probe);
  player.Prepare();
  // The missing file was replaced before its notice went out, so its failure is not reported.
  EXPECT_EQ(NoticesAfter(0.1), "prepared ");
}

TEST_F(VideoPlayerTest, StopSendsNoEndEvenWhenOneIsOnItsWay) {
  player.Play();
  RunFrames();
  // Playback is over at this point, but the end notice may still be waiting; Stop() has to
  // withdraw it.
  ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
  player.Stop();
  EXPECT_EQ(NoticesAfter(1), "prepared ");
  EXPECT_FALSE(player.IsPrepared());
}

TEST_F(VideoPlayerTest, ANoticeMayGiveThePlayerItsNextFile) {
  // Added after the fixture's own listener, so "ended " is written before the new file can fail.
  player.ended.Add({&player, [](VideoPlayer& own) {
                      own.SetUrl("missing.mp4");
                      own.Play();
                    }});
  player.Play();
  EXPECT_EQ(NoticesAfter(5), "prepared ended failed ");
}

TEST_F(VideoPlayerTest, ABadFileGivesOneErrorNotice) {
  const std::string whole = *ReadFile(probe);
  std::string scrambled = whole;
  // Skips the four letters of the box type, so the filling starts with the picture data.
  const std::size_t pictures = whole.find("mdat") + 4;
  const std::size_t index = whole.find("moov", pictures);
  // In MP4 a box's four-byte size stands before its type, so the filling ends 4 bytes before
  // "moov" and leaves the index readable. Without an index behind the data it runs to the end.
  std::fill(scrambled.begin() + pictures, index == whole.npos ? scrambled.end() : scrambled.begin() + index - 4,
            '\x7f');

  for (const std::string& bytes : {std::string(), std::string("junk"), whole.substr(0, whole.size() / 2), scrambled}) {
    player.SetUrl(scratch.Write("bad.mp4", bytes));
    player.Play();
    Listen(0.1);
    player.Picture()->before_use();
    // The scrambled file still has its index and may get as far as being prepared. Either way
    // exactly one failure must follow.
    EXPECT_THAT(NoticesAfter(3), testing::AnyOf("failed ", "prepared failed ")) << bytes.size();
    EXPECT_FALSE(player.IsPrepared());
  }
}

}  // namespace
}  // namespace engine
