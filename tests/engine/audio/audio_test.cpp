/*
 * Posts events to Audio and checks the playing ids, notices, positions and parameters that come of
 * them, and the recorded level where it matters. Notices arrive only as frames run, so a test
 * posts, lets time pass and then compares. The last tests leave playback aside and give damaged
 * banks and WAV data to the loaders, which must refuse them.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_trigger.h"
#include "engine/core/files.h"
#include "support/world_sound.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public SoundTest {
 protected:
  // Posts on the speaker and logs each notice as text: "end" for an end, otherwise the length in
  // milliseconds. The order of the list is the order of arrival.
  PlayingId PostWatched(const SoundId& event) {
    return audio.PostEvent(event, speaker, {speaker.Get(), [this](const SoundNotice& notice) {
                                              const bool end = notice.kind == SoundNotice::Kind::End;
                                              notices.push_back(end ? "end" : fmt::to_string(notice.milliseconds));
                                            }});
  }

  std::vector<std::string> notices;
};

TEST_F(AudioTest, FindsEventsByNameOrIdWhileTheirBankIsLoaded) {
  static_assert(SoundHash("A") == 0x050c5d7e);
  // The other tests play from this bank without loading it, so this is a second load. One
  // UnloadBank below still removes it: loads are not counted.
  EXPECT_TRUE(audio.LoadBank("Probes"));
  // Event names ignore case; elsewhere this one is written Play_ProbeHum.
  const PlayingId hum = audio.PostEvent("PLAY_PROBEHUM", speaker);
  EXPECT_NE(hum, 0u);
  // An event needs no object, and a later post gets a higher id.
  EXPECT_GT(audio.PostEvent(SoundHash("Play_ProbeShort"), nullptr), hum);
  // An unknown event gives id 0 and, as the last check shows, no notice either.
  EXPECT_EQ(PostWatched("Play_Nothing"), 0u);

  EXPECT_TRUE(audio.UnloadBank("Probes"));
  EXPECT_EQ(audio.PostEvent("Play_ProbeHum", speaker), 0u);
  RunSeconds(0.2);
  EXPECT_FALSE(audio.IsPlaying(hum));
  EXPECT_THAT(notices, IsEmpty());
}

TEST_F(AudioTest, NoticesComeOnLaterFramesWithoutAMixerAndWhateverTheTimeScale) {
  Time().scale = 0;
  PostWatched("Play_ProbeShort");
  EXPECT_THAT(notices, IsEmpty());
  // The sound lasts 0.5 s: at 0.45 s only its length has been reported, at 0.55 s its end as well.
  RunSeconds(0.45);
  EXPECT_THAT(notices, ElementsAre("500"));
  RunSeconds(0.1);
  EXPECT_THAT(notices, ElementsAre("500", "end"));

  notices.clear();
  // Even a stop right after the post gives no notice on the spot. The hum still reports its 2000
  // before it ends, while an event that plays nothing reports just an end.
  audio.Stop(PostWatched("Play_ProbeHum"));
  PostWatched("Mute_ProbeHum");
  EXPECT_THAT(notices, IsEmpty());
  RunFrames(2);
  EXPECT_THAT(notices, ElementsAre("2000", "end", "end"));
}

TEST_F(AudioTest, MuteKeepsTimeRunningAndPauseDoesNot) {
  const PlayingId id = audio.PostEvent("Play_ProbeHum", speaker);
  // A mute on another object must leave the speaker's hum alone, as the level taken next confirms.
  audio.PostEvent("Mute_ProbeHum", ears);
  const double level = Listen(0.25).Level();
  EXPECT_GT(level, -30);

  // The third value is how far the position moves over the two Listen calls: 0.1 + 0.2 = 0.3 s
  // when muted, nothing when held. All steps together stay below the hum's 2 s, so it never wraps.
  for (const auto& [off, on, moves] :
       {std::tuple{"Mute_ProbeHum", "Unmute_ProbeHum", 0.3}, {"Probe_Hold", "Probe_Release", 0}}) {
    const double before = *audio.Position(id);
    audio.PostEvent(off, speaker);
    // Gives the sound time to die away before silence is demanded.
    Listen(0.1);
    EXPECT_EQ(Listen(0.2).Level(), Recording::kSilence) << off;
    EXPECT_EQ(audio.Parameter("Spectrum_Mid", speaker), Audio::kMeterFloor) << off;
    EXPECT_NEAR(*audio.Position(id) - before, moves, 1e-3) << off;
    audio.PostEvent(on, speaker);
    EXPECT_NEAR(Listen(0.25).Level(), level, 1) << on;
  }
}

TEST_F(AudioTest, StopsReachOnlyWhatTheyName) {
  const PlayingId here = audio.PostEvent("Play_ProbeHum", speaker);
  const PlayingId there = audio.PostEvent("Play_ProbeHum", ears);
  AudioSource& source = ears->Add<AudioSource>();
  source.PlayOneShot(FindAsset<AudioClip>("Probes/Hum"));

  // Fades the hum on its own object over about half a second; the one on the ears plays on.
  audio.PostEvent("Probe_FadeOut", speaker);
  RunSeconds(0.4);
  EXPECT_TRUE(audio.IsPlaying(here));
  RunSeconds(0.2);
  EXPECT_FALSE(audio.IsPlaying(here));
  EXPECT_TRUE(audio.IsPlaying(there));

  // Posted on the speaker, yet it stops the hum on the ears too, and without waiting for a frame.
  // A clip played by an AudioSource is no event and is left alone.
  audio.PostEvent("Probe_StopAll", speaker);
  EXPECT_FALSE(audio.IsPlaying(there));
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AtItsLimitAOneShotGivesWayAndALoopCarriesOn) {
  // Posts several times with no frame between and tells which of the posts are playing, oldest
  // first.
  const auto playing_after = [&](const char* event, int posts) {
    std::vector<PlayingId> ids;
    while (Count(ids) < posts) ids.push_back(audio.PostEvent(event, speaker));
    std::vector<bool> playing;
    for (const PlayingId id : ids) playing.push_back(audio.IsPlaying(id));
    return playing;
  };
  // Two at a time are allowed, so the third post ends the first.
  EXPECT_THAT(playing_after("Play_ProbeShort", 3), ElementsAre(false, true, true));
  // One at a time is allowed, and here the new post yields to the loop already running.
  EXPECT_THAT(playing_after("Play_ProbeTune", 2), ElementsAre(true, false));
}

TEST_F(AudioTest, LoopsGoWithTheirObjectUnlessAskedForAgain) {
  const PlayingId hum = audio.PostEvent("Play_ProbeHum", speaker);
  const PlayingId tune = audio.PostEvent("Play_ProbeTune", speaker);
  const PlayingId click = audio.PostEvent("Play_ProbeShort", speaker);
  DestroyNow(speaker.Get());
  // Asking for the same loop on another object keeps the old playing id alive, although its first
  // object is gone.
  audio.PostEvent("Play_ProbeTune", ears);
  // Shorter than the click's 0.5 s: a one-shot plays out after its object is destroyed.
  Listen(0.4);
  EXPECT_FALSE(audio.IsPlaying(hum));
  EXPECT_TRUE(audio.IsPlaying(tune));
  EXPECT_TRUE(audio.IsPlaying(click));
}

TEST_F(AudioTest, AnObjectsSwitchesAndParametersHoldOverTheGlobalOnes) {
  audio.SetParameter("Speed", 10);
  // Parameter names ignore case as well.
  audio.SetParameter("speed", 20, speaker);
  EXPECT_EQ(audio.Parameter("Speed", ears), 10);
  EXPECT_EQ(audio.Parameter("Speed", speaker), 20);
  EXPECT_EQ(audio.Parameter("Unset"), std::nullopt);

  audio.SetSwitch("Stage", "Tense");
  PostWatched("Play_ProbeStage");
  // Comes before any notice of the first post is delivered, yet that post still reports 1000: the
  // switch is read when the event is posted.
  audio.SetSwitch("Stage", "Calm", speaker);
  PostWatched("Play_ProbeStage");
  RunFrames(2);
  EXPECT_THAT(notices, ElementsAre("1000", "500"));
}

TEST_F(AudioTest, VolumeAndTheMusicMuteAreHeard) {
  audio.PostEvent("Play_ProbeTune", speaker);
  // Drops the first 0.2 s, in which a change may still be fading in, and measures the next.
  const auto level = [&] { return Listen(0.2), Listen(0.2).Level(); };
  const double full = level();
  audio.SetParameter("Volume", 30);
  EXPECT_NEAR(level(), full - 12, 0.5);
  audio.MuteBackgroundMusic(true);
  EXPECT_EQ(level(), Recording::kSilence);
}

TEST_F(AudioTest, AnObjectsSpeedHurriesItsStepsAndMonitoringMakesALoudspeakerOfIt) {
  audio.SetParameter("Speed", 2.6f, speaker);
  audio.PostEvent("Play_ProbeStep", speaker);
  EXPECT_GT(Listen(0.7).Level(), -30);
  // The step lasts 1 / 1.3 = 0.77 s, so from 0.8 s on there must be nothing.
  EXPECT_EQ((Listen(0.1), Listen(0.15)).Level(), Recording::kSilence) << "a second's step at 1.3 times its pace";

  audio.PostEvent("Play_ProbeHiss", speaker);
  Listen(0.2);
  const Recording plain = Listen(0.5);
  audio.SetParameter("Monitoring", 100, speaker);
  // This stretch contains the change itself, so a click would show up in its sharpest bend.
  const double bend = Listen(0.3).SharpestBend();
  const Recording small = Listen(0.5);
  EXPECT_LT(small.Brightness(), plain.Brightness() - 3);
  EXPECT_LT(small.Level(), plain.Level() - 3);
  EXPECT_LT(bend, 2 * plain.SharpestBend()) << "the change does not click";
}

TEST_F(AudioTest, TheMeterFollowsTheVoiceOnItsObject) {
  const auto meter = [&](SceneObject* object) { return *audio.Parameter("Spectrum_Mid", object); };
  audio.PostEvent("Play_ProbePips", speaker);
  // Nothing is recorded here: the meter has to follow the voice even so.
  RunSeconds(0.1);
  EXPECT_GT(meter(speaker), -30) << "unheard, it still gives the rings something to show";
  // Half a second in is between two pips; a full second in, the next one sounds.
  Listen(0.4);
  EXPECT_EQ(meter(speaker), Audio::kMeterFloor);
  Listen(0.5);
  EXPECT_NEAR(meter(speaker), -13, 3);
  EXPECT_EQ(meter(ears), Audio::kMeterFloor);
}

TEST_F(AudioTest, ComponentsActAtTheirMoments) {
  world.types.Add<SoundTrigger>();
  // From here the bank can come only from the Bell's own BankLoader.
  audio.UnloadBank("Probes");
  SceneObject& bell = Spawn(R"({"name": "Bell", "components": [{"type": "BankLoader", "bank": "Probes"},
      {"type": "EventSound", "event": "Play_ProbeHum", "begin_on": "Trigger", "end_on": "Disable", "fade": 0},
      {"type": "SoundTrigger"}]})");
  EXPECT_EQ(Listen(0.1).Level(), Recording::kSilence);
  bell.Get<SoundTrigger>()->Fire(&bell);
  EXPECT_GT(Listen(0.1).Level(), -30);
  // Disabling ends the sound with a fade of 0; the first 0.1 s is still left out of the check.
  bell.SetActive(false);
  Listen(0.1);
  EXPECT_EQ(Listen(0.1).Level(), Recording::kSilence);
  DestroyNow(&bell);
  // False because the bank had already gone with the loader that was destroyed.
  EXPECT_FALSE(audio.UnloadBank("Probes")) << "the loader let its bank go";
}

TEST_F(AudioTest, UnknownNamesInContentAreFaults) {
  expect_faults = true;
  Spawn(R"({"name": "Bell", "components": [{"type": "EventSound", "event": "Play_Typo"}]})");
  // The list below must hold exactly two faults, so checking this bank may add none of its own.
  CheckSoundBank("Probes");
  CheckSoundBank("Absent");
  EXPECT_THAT(world.journal().Faults(), ElementsAre(testing::HasSubstr("Play_Typo"), testing::HasSubstr("Absent")));
}

using DamagedBankTest = WorldTest;

TEST_F(DamagedBankTest, IsAnErrorAndNoMore) {
  const std::string whole = *ReadFile(BuildFolder() + "/test-content/StreamingAssets/Audio/Banks/Probes.bnk");
  WriteContent("StreamingAssets/Audio/Banks/Cut.bnk", whole.substr(0, whole.size() / 2));
  WriteContent("StreamingAssets/Audio/Banks/Junk.bnk", "junk");
  // This copy is whole, so only the way out of the bank folder in its name can be the reason to
  // refuse it.
  WriteContent("StreamingAssets/Audio/Outside.bnk", whole);
  for (const char* bank : {"Missing", "Cut", "Junk", "../Outside"}) EXPECT_FALSE(Audio::Get().LoadBank(bank)) << bank;
  // One message for each of the four banks.
  EXPECT_EQ(Logged("is missing or damaged"), 4);
}

TEST(Wav, ReadsBackWhatItWroteAndRefusesTheRest) {
  // Includes both ends of the 16-bit range, where a wrong conversion would overflow.
  const Pcm pcm{22050, 2, {1, -2, 32767, -32768}};
  const std::string wav = EncodeWav(pcm);
  const auto read = DecodeWav(wav);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::tie(read->rate, read->channels, read->samples), std::tie(pcm.rate, pcm.channels, pcm.samples));

  // Every shorter piece is refused, from the empty string to a file that lacks its last byte.
  for (std::size_t size = 0; size < wav.size(); ++size) EXPECT_FALSE(DecodeWav(wav.substr(0, size))) << size;
  // Offsets of the low bytes of the format tag, channel count and bits per sample in a WAV header;
  // each is set to 3 in turn, with the rest left as written.
  constexpr int kEncoding = 20, kChannels = 22, kBits = 34;
  for (const int place : {kEncoding, kChannels, kBits})
    EXPECT_FALSE(DecodeWav(std::string(wav).replace(place, 1, "\3")));
}

}  // namespace
}  // namespace engine
