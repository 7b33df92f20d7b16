/*
 * Runs a Director over a small JSON timeline whose clips log their hooks, and compares the log
 * with an exact string. Clips and fixture reach the same Diary through RunWide, so a clip that the
 * director creates can report to the test. Hooks() empties the log as it reads it, so an
 * expectation covers what happened since the last read. Seek() sets a time and evaluates without
 * calling Play.
 */
#include "engine/sequencer/director.h"

#include <utility>

#include "support/world_sound.h"

namespace engine {
namespace {

using namespace testing_support;

struct Diary {
  std::string text;
  // Runs inside OnPlay after the play entry is written, so whatever the hook causes stands after
  // it in the text.
  std::function<void(Director&)> on_play;
  std::map<std::string, float> weights;
};

/// Writes "+name" for its play hook ("*name" when resuming) and "-name" for its pause hook; a fresh one adds "!".
class Probe final : public ScriptedClip<Probe> {
 public:
  bool Blends() const override { return true; }
  void OnPlay() override {
    // played_ lives in the clip object, so a "!" shows that the director made a new object, and
    // its absence that the old one was kept.
    diary_.text += (IsResuming() ? "*" : "+") + name + (std::exchange(played_, true) ? " " : "! ");
    if (diary_.on_play) diary_.on_play(director());
  }
  void OnProcess(SceneObject* bound) override { diary_.weights[name + (bound ? "@" + bound->name : "")] = Weight(); }
  void OnPause() override { diary_.text += "-" + name + " "; }

 private:
  Diary& diary_ = RunWide<Diary>();
  bool played_ = false;
};

class DirectorTest : public SoundTest {
 protected:
  DirectorTest() {
    world.types.Add<Probe>();
    Reader reader;
    TypeOf<Timeline>().Adopt(timeline);
    // b is listed before a though it starts later, so the play order has to come from the start
    // times. c and d overlap from 4 to 5, and the last clip ends at 6.
    timeline.Load(R"({"tracks": [
        {"type": "GroupTrack", "name": "Group", "tracks": [{"type": "Track", "name": "First", "clips": [
          {"type": "Probe", "name": "b", "start": 1, "duration": 1},
          {"type": "Probe", "name": "a", "start": 0, "duration": 1},
          {"type": "Probe", "name": "blink", "start": 2.504, "duration": 0.001}]}]},
        {"type": "Track", "name": "Second", "target": "/Speaker", "clips": [
          {"type": "Probe", "name": "c", "start": 3, "duration": 2},
          {"type": "Probe", "name": "d", "start": 4, "duration": 2}]}]})",
                  reader);
    director.SetTimeline(&timeline);
  }
  // The director points at the timeline member, which is destroyed before the base class, so its
  // clips must end first.
  ~DirectorTest() override { director.Stop(); }

  std::string Hooks() { return std::exchange(diary.text, {}); }
  void Seek(double seconds) {
    diary.weights.clear();
    director.SetTime(seconds);
    director.Evaluate();
  }

  Diary& diary = RunWide<Diary>();
  Timeline timeline;
  Director& director = CreateObject("Stage").Add<Director>();
};

TEST_F(DirectorTest, PlaysEveryClipInOrderEvenOneShorterThanAFrame) {
  director.Play();
  RunSeconds(7);
  EXPECT_EQ(Hooks(), "+a! -a +b! -b +blink! -blink +c! +d! -c -d ");
  EXPECT_TRUE(director.IsStopped());
}

TEST_F(DirectorTest, BehavioursLastThroughPausesAndSeeksButNotThroughAStop) {
  director.Play();
  RunSeconds(0.5);
  director.Pause();
  EXPECT_EQ(Hooks(), "+a! -a ");
  const double paused_at = director.Time();
  RunSeconds(1);
  director.Resume();
  RunFrames();
  EXPECT_EQ(director.Time(), paused_at);
  Seek(3.5);
  Seek(0.5);
  // The plain +a at the end shows that a kept its object through the seek to c and back.
  EXPECT_EQ(Hooks(), "*a -a +c! -c +a ");

  director.Stop();
  director.Play();
  RunFrames();
  EXPECT_EQ(Hooks(), "-a +a! ");
}

TEST_F(DirectorTest, AStoppedDirectorKeepsItsTimeAndCanBeEvaluated) {
  director.SetTime(1.5);
  director.Stop();
  director.Resume();
  RunFrames(5);
  EXPECT_EQ(director.Time(), 1.5);
  EXPECT_EQ(Hooks(), "");

  director.Evaluate();
  RunFrames(5);
  EXPECT_EQ(director.Time(), 1.5);
  director.Play();
  RunFrames(5);
  // Evaluate has already built b at 1.5, so Play resumes that object instead of making a second
  // one.
  EXPECT_EQ(Hooks(), "+b! *b ");
}

TEST_F(DirectorTest, WrapModes) {
  // From 5.5, one second of play would reach 6.5, past the end at 6: Hold stays at 6, Loop wraps
  // to 0.5 and None stops at 0.
  for (const auto& [mode, time, playing] :
       {std::tuple{WrapMode::Hold, 6.0, true}, {WrapMode::Loop, 0.5, true}, {WrapMode::None, 0.0, false}}) {
    director.wrap_mode = mode;
    director.SetTime(5.5);
    director.Play();
    RunSeconds(1);
    EXPECT_NEAR(director.Time(), time, 0.02) << EnumName(mode);
    EXPECT_EQ(director.IsPlaying(), playing) << EnumName(mode);
  }
}

TEST_F(DirectorTest, OverlapsBlendAndBindingsOverrideTargets) {
  using Weights = std::map<std::string, float>;
  Seek(4.25);
  // At 4.25 a quarter of the overlap from 4 to 5 has passed, so d weighs 0.25 and c the rest.
  EXPECT_EQ(diary.weights, (Weights{{"c@Speaker", 0.75f}, {"d@Speaker", 0.25f}}));
  director.bindings["Second"] = ears;
  Seek(3.5);
  EXPECT_EQ(diary.weights, (Weights{{"c@Ears", 1}}));
  director.Bind(*timeline.OutputTracks()[1], &director.object());
  Seek(100);
  EXPECT_EQ(diary.weights, (Weights{{"d@Stage", 1}}));
}

TEST_F(DirectorTest, MutingATrackOrItsGroupEndsItsClips) {
  // tracks[0] is the group itself, while OutputTracks() leaves the group out and starts with
  // First.
  for (Track* track : {timeline.tracks[0].get(), timeline.OutputTracks()[0]}) {
    Seek(0.5);
    Hooks();
    track->muted = true;
    Seek(0.6);
    EXPECT_EQ(Hooks(), "-a ") << track->name;
    track->muted = false;
  }
}

TEST_F(DirectorTest, AHookMayDriveItsOwnDirector) {
  // At 4.5 both c and d are due. After a pause or a seek from c's hook d still starts first, while
  // stopping, dropping the timeline or destroying the object keeps d from starting.
  const std::pair<std::function<void(Director&)>, const char*> cases[] = {
      {&Director::Pause, "+c! +d! -c -d "},
      {&Director::Stop, "+c! -c "},
      {[](Director& own) { own.SetTime(0.5), own.Evaluate(); }, "+c! +d! -c -d +a! "},
      {[](Director& own) { own.SetTimeline(nullptr); }, "+c! -c "},
      {[](Director& own) { DestroyNow(&own.object()); }, "+c! -c "},
  };
  for (const auto& [hook, expected] : cases) {
    const Ref<Director> driven = &CreateObject("Driven").Add<Director>();
    driven->SetTimeline(&timeline);
    driven->SetTime(4.5);
    diary.on_play = hook;
    driven->Play();
    RunFrames(3);
    EXPECT_EQ(Hooks(), expected);
    DestroyNow(driven.Get());
    Hooks();
  }
}

TEST_F(DirectorTest, BuiltInTracksShowMoveCallAndSound) {
  SceneObject& lamp = CreateObject("Lamp", &director.object());
  director.SetTimeline(FindAsset<Timeline>("Probes/Show"));
  Seek(2.55);
  Seek(0.5);
  EXPECT_FALSE(lamp.IsActive());
  EXPECT_EQ(lamp.LocalPosition().x, 2);
  EXPECT_EQ(lamp.name, "Lamp") << "a seek calls nothing";

  director.Play();
  EXPECT_EQ(Listen(1).Level(), Recording::kSilence);
  EXPECT_TRUE(lamp.IsActive());
  EXPECT_EQ(lamp.LocalPosition().x, 4);
  // Play began at 0.5 and the first Listen took a second, so this is about 2.02 on the timeline.
  EXPECT_NEAR(Listen(1.2).FirstSound(), 0.52, 0.02);
  EXPECT_EQ(lamp.name, "Called");
}

}  // namespace
}  // namespace engine
