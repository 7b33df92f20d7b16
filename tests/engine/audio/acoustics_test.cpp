/*
 * Plays probe sounds through the mixer and measures the recording: level by ear, brightness, time
 * of the first sound and sharpest bend. The fixture joins three rooms by two portals and starts
 * with listener and emitter in the hall; tests then move either one, shut the door or change a
 * parameter. Some tests use Hear for a fresh start, while others let one voice run on across
 * several Listen calls, so that its timing and joins can be checked.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_room.h"
#include "support/world_sound.h"

namespace engine {
namespace {

using namespace testing_support;

/// The listener is in the hall. The study lies ahead, with its door on the right, and the attic beyond the study.
class AcousticsTest : public SoundTest {
 protected:
  AcousticsTest() {
    SceneObject& house = Spawn(R"({"name": "House", "children": [
        {"name": "Hall", "components": [{"type": "SoundRoom"}]},
        {"name": "Study", "components": [{"type": "SoundRoom"}]},
        {"name": "Attic", "components": [{"type": "SoundRoom"}]},
        {"name": "Door", "position": [2, 0, 1],
         "components": [{"type": "SoundPortal", "front_room": "Study", "back_room": "Hall"}]},
        {"name": "Hatch", "components": [{"type": "SoundPortal", "front_room": "Study", "back_room": "Attic"}]}]})");
    hall = house.Find<SoundRoom>("Hall");
    study = house.Find<SoundRoom>("Study");
    attic = house.Find<SoundRoom>("Attic");
    door = house.Find<SoundPortal>("Door");
    listener.EnterRoom(hall);
    emitter.home_room = hall;
  }

  // Stops everything and lets a second pass unheard, so that no fade or reverb of an earlier sound
  // gets into the two seconds returned.
  Recording Hear(const char* event) {
    audio.StopAll();
    Listen(1);
    audio.PostEvent(event, speaker);
    return Listen(2);
  }

  // These references are bound before the constructor's body runs, which already uses them.
  SoundListener& listener = *ears->Get<SoundListener>();
  SoundEmitter& emitter = *speaker->Get<SoundEmitter>();
  Ref<SoundRoom> hall, study, attic;
  Ref<SoundPortal> door;
};

TEST_F(AcousticsTest, AVoiceOnTheLeftIsLouderInTheLeftEar) {
  for (const float mode : {100, 0}) {
    audio.SetParameter("Output_Mode", mode);
    for (const char* voice : {"Play_ProbeBass", "Play_ProbeAlto"}) {
      for (const float distance : {1.5f, 5.0f}) {
        speaker->SetPosition({-distance, 0, 0});
        const Recording line = Hear(voice);
        EXPECT_GT(line.Level(Recording::Left) - line.Level(Recording::Right), 6) << mode << voice << distance;
      }
    }
  }
}

TEST_F(AcousticsTest, TheEarsTurnWithTheirObjectUnlessTheHeadingIsFixed) {
  ears->SetEuler({0, 90, 0});
  const Recording turned = Hear("Play_ProbeHiss");
  EXPECT_GT(turned.Level(Recording::Left), turned.Level(Recording::Right) + 6);
  listener.fixed_heading = true;
  // The ears are still turned by 90 degrees here; only the fixed heading brings the two sides back
  // within 1 of each other.
  const Recording fixed = Hear("Play_ProbeHiss");
  EXPECT_NEAR(fixed.Level(Recording::Left), fixed.Level(Recording::Right), 1);
}

TEST_F(AcousticsTest, APortalLetsThroughAQuieterDullerSoundFromTheDoorway) {
  for (const char* event : {"Play_ProbeAlto", "Play_ProbeHiss"}) {
    // The pass before left the emitter in the study, so it has to be put back for the reference
    // recording.
    emitter.home_room = hall;
    const Recording beside = Hear(event);
    emitter.home_room = study;
    const Recording through = Hear(event);
    // The doorway may cost between 6 and 18.
    EXPECT_NEAR(beside.Level() - through.Level(), 12, 6) << event;
    EXPECT_LT(through.Brightness(), beside.Brightness() - 1) << event;
    // The speaker has not moved, but the sound now comes from the door, which stands at x = 2 on
    // the right.
    EXPECT_GT(through.Level(Recording::Right), through.Level(Recording::Left) + 3) << event;
  }

  // From the attic the way leads through the hatch and then the door; sound passes one portal, not
  // two.
  emitter.home_room = attic;
  EXPECT_EQ(Hear("Play_ProbeAlto").Level(), Recording::kSilence) << "two doorways away";
  emitter.home_room = study;
  door->SetEnabled(false);
  EXPECT_EQ(Hear("Play_ProbeAlto").Level(), Recording::kSilence) << "behind a closed door";
}

TEST_F(AcousticsTest, ARoomRingsOnByItsOwnReverb) {
  // Measures what is left 0.3 to 0.5 s after the sound was stopped, when only the room can still
  // be ringing.
  const auto tail = [&] {
    Hear("Play_ProbeHiss");
    audio.StopAll();
    Listen(0.3);
    return Listen(0.2).Level();
  };
  const double ordinary = tail();
  EXPECT_GT(ordinary, Recording::kSilence);
  hall->reverb_seconds = 2;
  EXPECT_GT(tail(), ordinary + 10);
}

TEST_F(AcousticsTest, WalkingInMidSentenceJoinsItWhereItHasGot) {
  emitter.home_room = attic;
  audio.PostEvent("Play_ProbePips", speaker);
  // The voice is out of hearing but its time runs on.
  EXPECT_EQ(Listen(3.6).Level(), Recording::kSilence);
  listener.EnterRoom(attic);
  // The pips fall on whole seconds: the one at 4.0 s comes 4.0 - 3.6 = 0.4 s after walking in. A
  // voice started afresh on entry would be heard at 0.
  EXPECT_NEAR(Listen(1).FirstSound(), 0.4, 0.005);
}

TEST_F(AcousticsTest, ASoundThatGoesBehindADoorwayKeepsItsTime) {
  audio.PostEvent("Play_ProbePips", speaker);
  Listen(3.6);
  emitter.EnterRoom(study);
  Recording after = Listen(1.5);
  EXPECT_NEAR(after.FirstSound(), 0.4, 0.005);
  // Samples of the two channels alternate, so 2 * kMixRate / 2 of them are the first half second.
  // That removes the pip at 0.4 s, and the next, at 1.4 s, is then found at 1.4 - 0.5 = 0.9.
  after.samples.erase(after.samples.begin(), after.samples.begin() + 2 * kMixRate / 2);
  EXPECT_NEAR(after.FirstSound(), 0.9, 0.005) << "the next pip, and nothing between";
}

TEST_F(AcousticsTest, AStepOverAThresholdLeavesNoGap) {
  const double level = Hear("Play_ProbeHum").Level();
  // Leaving takes effect only after a delay: the hum holds its level for the first 0.2 s and is
  // gone by 1.2 s. So a listener may leave one room shortly before entering the next without a
  // hole in the sound.
  listener.LeaveRoom(hall);
  EXPECT_NEAR(Listen(0.2).Level(), level, 1);
  Listen(1);
  EXPECT_EQ(Listen(0.2).Level(), Recording::kSilence);
}

TEST_F(AcousticsTest, TheSameDoingsSoundTheSameOnAFreshMixer) {
  const auto perform = [&] {
    // A new mixer, and positions and rooms set again, so that nothing of the first run reaches the
    // second.
    ReplaceMixer();
    speaker->SetPosition({-2, 0, 1});
    emitter.EnterRoom(hall);
    listener.EnterRoom(hall);
    Recording whole;
    const auto keep = [&](double seconds) {
      const Recording part = Listen(seconds);
      whole.samples.insert(whole.samples.end(), part.samples.begin(), part.samples.end());
    };
    audio.PostEvent("Play_ProbeAlto", speaker);
    audio.PostEvent("Play_ProbeHiss", speaker);
    keep(0.7);
    speaker->SetPosition({1, 0, 3});
    emitter.EnterRoom(study);
    keep(0.7);
    listener.EnterRoom(study);
    keep(0.7);
    audio.StopAll();
    keep(0.5);
    return whole;
  };
  const Recording first = perform();
  // Two silent runs would be equal too, so the first must be shown to have sound in it.
  EXPECT_GT(first.Level(), -40);
  // Compared sample by sample without tolerance; anything random or tied to the real clock would
  // show here.
  EXPECT_TRUE(first.samples == perform().samples);
}

TEST_F(AcousticsTest, NothingClicks) {
  const PlayingId hum = audio.PostEvent("Play_ProbeHum", speaker);
  // The steps build on each other and must keep their order: release needs the hold before it, and
  // the door matters only once the emitter is in the study.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"seek", [&] { audio.KeepInStep(hum, 0.7512); }},
      {"hold", [&] { audio.SetHeld(hum, true); }},
      {"release", [&] { audio.SetHeld(hum, false); }},
      {"jump",
       [&] {
         speaker->SetPosition({-3, 0, 0});
       }},
      {"next room", [&] { emitter.EnterRoom(study); }},
      {"door shut", [&] { door->SetEnabled(false); }},
      {"walk in", [&] { listener.EnterRoom(study); }},
      {"volume", [&] { audio.SetParameter("Volume", 40); }},
      {"plain stereo", [&] { audio.SetParameter("Output_Mode", 0); }},
      {"stop", [&] { audio.Stop(hum); }},
  };
  Listen(0.5);
  for (const auto& [name, change] : changes) {
    heard = {};
    // One frame is recorded before the change, since a click sits at the join between the old
    // sound and the new.
    RunFrames();
    change();
    RunSeconds(0.6);
    // The hum's own bends are 0.0002; cut off bare, it would make one of up to 0.2.
    EXPECT_LT(heard.SharpestBend(), 0.003) << name;
  }
}

}  // namespace
}  // namespace engine
