// Walks, muting, binding and the monitor copies: what is done to a story's asset and its bound objects.
#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/timeline/monitor/monitor_controllers.h"
#include "game/timeline/movement/transform_tween.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/tracks/story_clips.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

// Five named objects stand in for a scene. Door to Desk is 4 units along x and Desk to Window is 3
// units along z, so a walk's expected place can be read straight from these numbers.
class StoryFittingTest : public StoryTest {
 protected:
  StoryFittingTest() {
    Spawn(R"([{"name": "Door", "position": [0, 0, 0]}, {"name": "Desk", "position": [4, 0, 0]},
              {"name": "Window", "position": [4, 0, 3]}, {"name": "Walker"}, {"name": "Other"}])");
  }

  // Takes the tracks as bare JSON, without the enclosing list, so an empty string makes a timeline
  // with no tracks at all. The doubled braces are there for fmt, which turns them into single
  // ones. Init has to run before the story is handed out, since the tests call its methods
  // straight away.
  OneTimeline& Story(std::string_view tracks) {
    engine::Director& director = MakeDirector(MakeTimeline(fmt::format(R"({{"tracks": [{}]}})", tracks)));
    auto& story = director.object().Add<OneTimeline>();
    story.Init(&director, "Story");
    return story;
  }

  static engine::Director& DirectorOf(OneTimeline& story) { return *story.Get<engine::Director>(); }
  static engine::Vec3 WalkerAt() { return engine::FindObject("Walker")->Position(); }
};

// The walks fill seconds 1 to 3 and 4 to 6. The second between them belongs to no clip, and the
// timeline ends at 6, which is why the seeks in the test that plays these walks are written as
// fractions of 6.
constexpr std::string_view kTwoWalks = R"(
  {"type": "TransformTweenTrack", "name": "Walk", "target": "/Walker", "clips": [
    {"type": "TransformTweenClip", "start": 1, "duration": 2, "startLocation": "/Door", "endLocation": "/Desk"},
    {"type": "TransformTweenClip", "start": 4, "duration": 2, "startLocation": "/Desk", "endLocation": "/Window"}]})";

TEST_F(StoryFittingTest, AWalkFollowsItsClipAndASeekPlacesTheWalkerWhereThePassedClipsLeftIt) {
  OneTimeline& story = Story(kTwoWalks);
  engine::Director& director = DirectorOf(story);
  story.ToPlay({});
  director.SetTime(2);
  director.Evaluate();
  EXPECT_NEAR(WalkerAt().x, 2, 1e-4) << "halfway from the door to the desk";

  // GotoTime takes a share of the timeline's length, not seconds: 7.0 / 6 of 6 seconds is second
  // 7, beyond the end. No clip is active there, so the walker's place has to come from the last
  // walk passed.
  story.GotoTime(7.0 / 6);
  EXPECT_NEAR(glm::distance(WalkerAt(), engine::Vec3(4, 0, 3)), 0, 1e-4) << "past both walks";
  // This seek goes backwards to second 3.5. The walker must come back from the window to the desk,
  // where the first walk ended, so the result may not depend on where the walker stood before the
  // seek.
  story.GotoTime(3.5 / 6);
  EXPECT_NEAR(glm::distance(WalkerAt(), engine::Vec3(4, 0, 0)), 0, 1e-4) << "between them";
}

// Both clips start at 0, and the one of no length leads to the window. At second 1 the other is
// halfway from x 0 to x 4, so any share given to the empty clip would show as a z other than 0 or
// an x other than 2.
TEST_F(StoryFittingTest, AWalkOfNoLengthIsLeftOutAndTheOthersPlay) {
  OneTimeline& story = Story(R"(
    {"type": "TransformTweenTrack", "name": "Walk", "target": "/Walker", "clips": [
      {"type": "TransformTweenClip", "start": 0, "duration": 0, "startLocation": "/Door", "endLocation": "/Window"},
      {"type": "TransformTweenClip", "start": 0, "duration": 2, "startLocation": "/Door", "endLocation": "/Desk"}]})");
  engine::Director& director = DirectorOf(story);
  director.SetTime(1);
  director.Evaluate();
  EXPECT_EQ(Logged("A TransformTween cannot have a duration of zero."), 1);
  EXPECT_NEAR(glm::distance(WalkerAt(), engine::Vec3(2, 0, 0)), 0, 1e-4);
}

// Speed is the distance on the ground over the duration, times 100. From the origin to (3, 7, 0)
// the height of 7 is dropped, which leaves 3 units in 2 seconds, or 1.5 a second, and so 150.
TEST_F(StoryFittingTest, FootstepPaceIsTheGroundSpeed) {
  TransformTweenBehaviour walk;
  auto& from = engine::CreateObject("From");
  auto& to = engine::CreateObject("To");
  to.SetPosition({3, 7, 0});
  walk.startLocation = &from;
  walk.endLocation = &to;
  walk.duration = 2;
  EXPECT_FLOAT_EQ(walk.GetSpeedValue(), 150);
  to.SetPosition({0, 5, 0});
  EXPECT_FLOAT_EQ(walk.GetSpeedValue(), 0) << "a change of height is no walk";
  // A duration of zero can't be divided by, so the result is a fixed 25. It takes precedence over
  // the distance, which is also zero here and gave 0 with a duration of 2.
  walk.duration = 0;
  EXPECT_FLOAT_EQ(walk.GetSpeedValue(), 25);
}

// The mixer adds up quaternions, and such a sum isn't of unit length: a unit rotation added to
// itself has magnitude 2. It must therefore be normalized before it is used as a rotation.
TEST_F(StoryFittingTest, RotationsOfOppositeSignDoNotCancel) {
  using Mixer = TransformTweenMixerBehaviour;
  const engine::Quat turn = engine::FromEuler({0, 90, 0});
  EXPECT_FLOAT_EQ(Mixer::QuaternionMagnitude(Mixer::AddQuaternions(turn, turn)), 2);
  // A sum of zero has no direction to normalize. The mixer falls back to no rotation and logs it,
  // instead of dividing by zero and passing on values that are not numbers.
  EXPECT_EQ(Mixer::NormalizeQuaternion({0, 0, 0, 0}), engine::kNoRotation);
  EXPECT_EQ(Logged("Cannot normalize a quaternion with zero magnitude."), 1);
}

// The order of the tracks matters to the binding test, which hands out objects from top to bottom.
// The group is not an output track itself, but the two tracks inside it are, and they come before
// those that follow the group.
constexpr std::string_view kMixedTracks = R"(
  {"type": "GroupTrack", "name": "Harbour voices", "tracks": [
    {"type": "AudioEventTrack", "name": "Ada"}, {"type": "Track", "name": "Ada notes"}]},
  {"type": "AudioEventTrack", "name": "Ada outside"},
  {"type": "TransformTweenTrack", "name": "Walk"},
  {"type": "AudioEventTrack", "name": "Bo"},
  {"type": "TransformTweenTrack", "name": "Walk2"},
  {"type": "AudioEventTrack", "name": "MonitorMask"},
  {"type": "TransformTweenTrack", "name": "Walk3"})";

// The entries hold a name, the mute value and whether the name is that of a group. Names match in
// part: "voices" finds "Harbour voices", and "Walk" also mutes Walk3. Walk2 matches "Walk" as well
// but ends up unmuted through its own entry. The group entry mutes Ada, yet leaves the plain track
// beside it and the voice outside the group alone.
TEST_F(StoryFittingTest, MuteListsGoByNameAndGroupEntriesOnlyTouchDialogueInsideTheGroup) {
  OneTimeline& story = Story(kMixedTracks);
  const std::vector<MuteTrackInfo> list{{"voices", true, true}, {"Walk", true, false}, {"Walk2", false, false}};
  story.ProcessMuteTracks(&list);
  // The map sorts by name, so the expected pairs below stand in alphabetical order and not in that
  // of the tracks.
  std::map<std::string, bool> muted;
  for (const engine::Track* track : DirectorOf(story).GetTimeline()->OutputTracks()) muted[track->name] = track->muted;
  EXPECT_THAT(muted, testing::ElementsAre(testing::Pair("Ada", true), testing::Pair("Ada notes", false),
                                          testing::Pair("Ada outside", false), testing::Pair("Bo", false),
                                          testing::Pair("MonitorMask", false), testing::Pair("Walk", true),
                                          testing::Pair("Walk2", false), testing::Pair("Walk3", true)));
  story.ProcessMuteTracks(nullptr);
  EXPECT_EQ(Logged("[ProcessMuteTracks] mtiList is null"), 1);
}

// Two kinds of emptiness give two different messages. A timeline with no tracks is reported as
// having none, while one that holds just an empty group has a track but no output tracks.
TEST_F(StoryFittingTest, AMuteListTellsAStoryWithoutTracksFromOneOfEmptyGroups) {
  const std::vector<MuteTrackInfo> list{{"voices", true, true}};
  OneTimeline& bare = Story("");
  // The line is counted before and after the call, so the check holds even if building the story
  // has already logged it.
  const int bare_before = Logged("[ProcessMuteTracks] tracks is null");
  bare.ProcessMuteTracks(&list);
  EXPECT_EQ(Logged("[ProcessMuteTracks] tracks is null"), bare_before + 1);
  OneTimeline& folders = Story(R"({"type": "GroupTrack", "name": "Harbour voices"})");
  const int folders_before = Logged("[ProcessMuteTracks] timelineAsset.GetOutputTracks() is null");
  folders.ProcessMuteTracks(&list);
  EXPECT_EQ(Logged("[ProcessMuteTracks] timelineAsset.GetOutputTracks() is null"), folders_before + 1);
  // The group's name does match the entry, but a group entry acts on the dialogue inside a group
  // and does not set the mute of the group itself.
  EXPECT_FALSE(DirectorOf(folders).GetTimeline()->tracks.front()->muted);
}

// The list is read with one position that moves on after each walk. Ada looks at walker without
// using it up, Walk takes it and moves on, Bo and Walk2 do the same with other, and then the empty
// entry is reached. The second walker behind it is never handed out, so Walk3 stays unbound.
TEST_F(StoryFittingTest, BindingIsUsedUpByWalksAndAnEmptyEntryEndsIt) {
  OneTimeline& story = Story(kMixedTracks);
  engine::SceneObject* walker = engine::FindObject("Walker");
  engine::SceneObject* other = engine::FindObject("Other");
  story.bindGoList = {walker, other, nullptr, walker};
  story.BindSceneObjects();
  EXPECT_EQ(Logged("Binding Count: 2"), 1);
  engine::Director& director = DirectorOf(story);
  std::map<std::string, engine::SceneObject*> bound;
  for (const engine::Track* track : director.GetTimeline()->OutputTracks())
    bound[track->name] = director.BoundObject(*track);
  EXPECT_EQ(bound["Ada"], walker) << "a voice takes the object of the next walk";
  EXPECT_EQ(bound["Walk"], walker);
  EXPECT_EQ(bound["Bo"], other);
  EXPECT_EQ(bound["Walk2"], other);
  EXPECT_EQ(bound["MonitorMask"], nullptr);
  EXPECT_EQ(bound["Walk3"], nullptr);
}

// The window runs from 4 to 10. "early" ends at 4, just as it opens, and is left out. "inside" is
// copied whole. "over" runs from 9 to 12 and is cut to 1 second. "edge" starts exactly at 10,
// which still counts, and so becomes a copy of no length.
TEST_F(StoryFittingTest, MonitorCopiesTakeTheWindowAndNeverCopyThemselves) {
  OneTimeline& story = Story(R"(
    {"type": "AudioEventTrack", "name": "Ada", "clips": [
      {"type": "AudioEventClip", "name": "early", "start": 1, "duration": 3, "event": "Play_ProbeHum"},
      {"type": "AudioEventClip", "name": "inside", "start": 5, "duration": 2, "event": "Play_ProbeHum"},
      {"type": "AudioEventClip", "name": "over", "start": 9, "duration": 3, "event": "Play_ProbeHum"},
      {"type": "AudioEventClip", "name": "edge", "start": 10, "duration": 1, "event": "Play_ProbeHum"}]},
    {"type": "GroupTrack", "name": "Monitor", "tracks": [{"type": "AudioEventTrack", "name": "Monitor-Ada"}]})");
  auto& tool = story.object().Add<MonitorOutputController>();
  tool.monitOutputDataList = {{4, 10, {"Ada"}}};
  tool.BuildMonitorOutputData();
  engine::Timeline& asset = *DirectorOf(story).GetTimeline();
  // Monitor-Ada is declared last and is thus the last output track. The reference is used again
  // after the second build and the deletion, so both must work on this track's clips and leave the
  // track itself in place.
  const engine::Track& copies = *asset.OutputTracks().back();
  std::vector<std::tuple<std::string, double, double>> made;
  for (const auto& clip : copies.clips) made.emplace_back(clip->name, clip->start, clip->duration);
  EXPECT_THAT(made, testing::ElementsAre(std::tuple("inside", 5.0, 2.0), std::tuple("over", 9.0, 1.0),
                                         std::tuple("edge", 10.0, 0.0)));
  // A build does not clear what an earlier one made, so 3 copies become 6. If the copies were
  // taken as sources too, all three lie within the window and the count would be 9. Call
  // DeleteOldMonitorClips before building again to avoid doubles.
  tool.BuildMonitorOutputData();
  EXPECT_EQ(copies.clips.size(), 6u) << "a second build doubles the copies, and only them";
  tool.DeleteOldMonitorClips();
  EXPECT_TRUE(copies.clips.empty());
  // Deleting must spare the source track, which still has its four clips.
  EXPECT_EQ(asset.OutputTracks().front()->clips.size(), 4u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The clip covers seconds 1 to 3. The game state is set back to Play after the first pause, so
// that a second pause would show, and each later step then tells a resume from a true entry.
TEST_F(StoryFittingTest, AShowObjectClipPausesOnceForEachEntryNotAtEveryResume) {
  auto& level = engine::CreateObject("Level").Add<GameMgr>();
  OneTimeline& story = Story(R"({"type": "Track", "name": "Stops", "clips": [
      {"type": "TimeLineShowObjectBehaviour", "start": 1, "duration": 2}]})");
  engine::Director& director = DirectorOf(story);
  const auto playing = [&level] { level.SetCurrentGameState(GameMgr::GameState_Play); };
  // Frames run before the state is set, so that whatever the level does on starting up can't
  // overwrite it.
  RunFrames();
  playing();
  director.SetTime(1.5);
  director.Play();
  RunFrames();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Pause) << "entering the clip pauses";
  playing();
  director.Pause();
  director.Resume();
  RunFrames();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Play) << "going on inside it does not";
  // The time outside the clip has to be evaluated. Two SetTime calls in a row with no Evaluate
  // between them would not let the director see that the clip was left.
  director.SetTime(0.5);
  director.Evaluate();
  director.SetTime(1.5);
  director.Evaluate();
  EXPECT_EQ(level.CurrentGameState(), GameMgr::GameState_Pause) << "coming back into it does";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Both clips name the same event, so the type alone must keep the second one silent. The listener
// logs each FadeOver it gets, which makes the log the count of events received.
TEST_F(StoryFittingTest, AnEventClipSendsItsEventOnceAndANoneClipNothing) {
  engine::SceneObject& listener = engine::CreateObject("Listener");
  auto& starter = listener.Add<SceneLevelEndingComponent>();
  starter.TimeToPlayTimeLine = 0;
  RunFrames();
  EXPECT_EQ(Logged("########## SceneLevelEndingComponent update play"), 1) << "with no delay it presses play at once";
  EventManager::GetInstance()->AddEventListener(GameEvent::EVENT_ID_GAME_FADE_OVER, &listener, "FadeOver");
  OneTimeline& story = Story(R"({"type": "Track", "name": "Cues", "clips": [
      {"type": "KestrumEventPlayableBehaviour", "start": 1, "duration": 1, "EventTypUsing": "EventTyp_GameEvent",
       "StringNameOfEvent": "EVENT_ID_GAME_FADE_OVER"},
      {"type": "KestrumEventPlayableBehaviour", "start": 3, "duration": 1, "EventTypUsing": "EventTyp_None",
       "StringNameOfEvent": "EVENT_ID_GAME_FADE_OVER"}]})");
  engine::Director& director = DirectorOf(story);
  director.Play();
  // The times enter the first clip, then the second, go back before both and pass through them
  // again. The first clip is thus entered twice, and the single FadeOver shows that it does not
  // send again on the second pass.
  for (const double seconds : {1.5, 3.5, 0.5, 1.5, 3.5}) {
    director.SetTime(seconds);
    director.Evaluate();
  }
  EXPECT_EQ(Logged("########## FadeOver()"), 1);
}

}  // namespace
}  // namespace game
