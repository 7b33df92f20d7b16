/*
 * Drives the microphone manager with a made-up capture device, from recording through the saved
 * WAV file and the JSON text form to reading both back. The device either plays a tone or stays
 * silent, which lets the tests run without hardware. Manager() attaches it before the manager
 * starts, and the recordings are then looked up in the scratch folder. The last test feeds the
 * readers damaged bytes and text, which must give no clip.
 */
#include <cmath>
#include <filesystem>

#include "engine/audio/microphone.h"
#include "engine/audio/pcm.h"
#include "engine/audio/register.h"
#include "engine/core/files.h"
#include "game/devtools/microphone/microphone_manager.h"
#include "game/devtools/register.h"
#include "game/framework/register.h"
#include "support/world_fixture.h"

namespace game {
namespace {

using namespace testing_support;

/// A capture device that hands over a 440 Hz tone, as much as has been asked for since the last call.
class ToneDevice final : public engine::CaptureDevice {
 public:
  // A silent device still opens and has a name; it just never delivers a sample.
  explicit ToneDevice(bool silent = false) : silent_(silent) {}
  std::vector<std::string> Names() override { return {"Tone"}; }
  bool Open(int rate) override {
    rate_ = rate;
    return true;
  }
  void Close() override {}
  std::vector<std::int16_t> Take() override {
    if (silent_) return {};
    std::vector<std::int16_t> samples;
    // Each call gives a tenth of a second, whatever time has passed: 4410 samples at 44100. Since
    // sent_ runs on between calls, the wave continues without a jump where two blocks meet.
    for (int i = 0; i < rate_ / 10; ++i, ++sent_) {
      samples.push_back(static_cast<std::int16_t>(8000 * std::sin(sent_ * 2 * M_PI * 440 / rate_)));
    }
    return samples;
  }

 private:
  bool silent_;
  int rate_ = 44100;
  long sent_ = 0;
};

class MicrophoneTest : public WorldTest {
 protected:
  MicrophoneTest() {
    engine::RegisterAudioTypes(world.types);
    RegisterFrameworkTypes(world.types);
    RegisterDevtoolsTypes(world.types);
  }

  // A null device leaves the microphone with nothing attached. Otherwise ownership passes to the
  // microphone before the manager exists, so the manager finds the device in its first frames.
  MicrophoneManager& Manager(std::unique_ptr<engine::CaptureDevice> device) {
    if (device) engine::Microphone::Get().Attach(std::move(device));
    auto& manager = engine::CreateObject("Microphone").Add<MicrophoneManager>();
    RunFrames();
    return manager;
  }

  // The folder may not exist before the first save, which counts as no recordings.
  std::vector<std::string> Recordings() const {
    const std::string folder = scratch.path + "/data/Quietorium/recordings";
    return engine::FolderExists(folder) ? engine::FilesBelow(folder) : std::vector<std::string>();
  }
};

TEST_F(MicrophoneTest, WithoutADeviceStartAndStopOnlySaySo) {
  MicrophoneManager& manager = Manager(nullptr);
  manager.StartRecord();
  manager.StopRecord();
  // One line from the start and one from the stop.
  EXPECT_EQ(Logged("No Record Device!"), 2);
  EXPECT_EQ(manager.audioClip, nullptr);
  EXPECT_TRUE(Recordings().empty());
}

TEST_F(MicrophoneTest, ADeviceThatStaysSilentIsGivenUpAfterASecond) {
  MicrophoneManager& manager = Manager(std::make_unique<ToneDevice>(true));
  // Real time is measured because StartRecord itself waits for the first samples; no frame runs in
  // between. The bound of 0.9 leaves a little room below the full second.
  const auto began = std::chrono::steady_clock::now();
  manager.StartRecord();
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  EXPECT_GE(waited, 0.9);
  EXPECT_EQ(Logged("No Record Device!"), 1);
  EXPECT_FALSE(manager.IsRecording());
}

TEST_F(MicrophoneTest, ARecordedToneIsSavedAsAWavFileAndSurvivesTheTextForm) {
  MicrophoneManager& manager = Manager(std::make_unique<ToneDevice>());
  manager.StopRecord();
  EXPECT_TRUE(Recordings().empty()) << "a stop with nothing recording neither saves nor logs";
  EXPECT_EQ(Logged("StopRecord"), 0);

  manager.StartRecord();
  ASSERT_TRUE(manager.IsRecording());
  RunFrames(3);
  manager.StopRecord();
  ASSERT_EQ(Recordings().size(), 1u);
  EXPECT_THAT(Recordings()[0], testing::MatchesRegex("[0-9]{6}-[0-9]{6}-[0-9]{3}\\.wav"));
  const auto saved = MicrophoneManager::Read(scratch.path + "/data/Quietorium/recordings/" + Recordings()[0]);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->pcm->rate, MicrophoneManager::RECORD_RATE);
  // The file must hold exactly the samples of the clip the manager kept, not just a similar sound.
  EXPECT_EQ(saved->pcm->samples, manager.audioClip->pcm->samples);
  // The tone peaks at 8000, so a maximum above 7000 proves that the tone was stored and not
  // silence.
  EXPECT_GT(*std::max_element(saved->pcm->samples.begin(), saved->pcm->samples.end()), 7000);

  // Samples whose units would be lone surrogates in UTF-16 come back whole.
  manager.audioClip->pcm = std::make_shared<engine::Pcm>(engine::Pcm{44100, 1, {-10240, -9217, 0, 32767, -1}});
  // As 16-bit units -10240 is D800 and -9217 is DBFF, both high surrogates with no low one after
  // them. A strict text conversion would replace them and change the sound.
  const auto again = MicrophoneManager::ReadAudioClip(manager.SaveAudioClip());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->pcm->samples, manager.audioClip->pcm->samples);
  EXPECT_THAT(manager.SaveAudioClip(), testing::StartsWith(R"({"time":")"));
}

TEST_F(MicrophoneTest, CutAndMutatedWavBytesGiveNoClip) {
  const std::string good = engine::EncodeWav(engine::Pcm{44100, 1, {1, 2, 3, 4, 5, 6}});
  ASSERT_NE(MicrophoneManager::ReadBytes(good), nullptr);
  std::string float_format = good;
  // In this plain 44-byte header, byte 20 holds the sample format, where 3 means floating point,
  // and byte 34 the bits per sample.
  float_format[20] = 3;
  std::string eight_bit = good;
  eight_bit[34] = 8;
  std::string huge_chunk = good;
  // The data chunk now claims 4294967295 bytes although only 12 follow, so the reader must check
  // the length against what is there.
  huge_chunk[40] = huge_chunk[41] = huge_chunk[42] = huge_chunk[43] = '\xff';
  // The cut at 43 ends one byte before the header does.
  for (const std::string& bytes : {std::string(), good.substr(0, 20), good.substr(0, 43), float_format, eight_bit,
                                   huge_chunk, std::string(100, '\xff')}) {
    EXPECT_EQ(MicrophoneManager::ReadBytes(bytes), nullptr);
  }
  EXPECT_EQ(MicrophoneManager::Read(scratch.path + "/none.wav"), nullptr);
  // No text, no clip field, an escape cut short and an escape whose digits are not hexadecimal.
  for (const char* json : {"", "{}", R"({"audioclip":"\u12)", R"({"audioclip":"\uzzzz"})"}) {
    EXPECT_EQ(MicrophoneManager::ReadAudioClip(json), nullptr) << json;
  }
}

}  // namespace
}  // namespace game
