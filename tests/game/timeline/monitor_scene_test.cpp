// A small scene of its own for what no chapter uses yet: monitor tracks, a clip that plays a film backwards, and the
// masked dialogue group.
#include "engine/audio/audio.h"
#include "game/timeline/mask_tracks_mute_controller.h"
#include "game/timeline/monitor/monitor_controllers.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

// Two directors share the scene: the story, which holds the tracks under test, and the film, which
// those tracks are bound to or drive.
class MonitorSceneTest : public StoryTest {
 protected:
  MonitorSceneTest() {
    Spawn(R"([
      {"name": "Film", "components": [{"type": "Director", "wrap_mode": "Hold"}]},
      {"name": "Monitor"},
      {"name": "Stage", "children": [{"name": "TimelineRoot", "children": [
        {"name": "Story", "components": [{"type": "MaskTracksMuteController"}]}]}]}])");
    film = engine::FindObject("Film")->Get<engine::Director>();
    // The film lasts 10 s while the reverse clip in the story lasts 20 s, so the clip is still
    // running when the film has no more to play back.
    film->SetTimeline(&MakeTimeline(R"({"tracks": [], "fixed_duration": 10})"));
    story = &engine::FindObject("Story")->Add<engine::Director>();
    // The two monitor tracks differ only in the case of their letters and both start out bound to
    // the film, so a change of binding shows which one was picked. The mask group likewise pairs
    // an audio track with a plain one.
    story->SetTimeline(&MakeTimeline(R"({"tracks": [
      {"type": "GroupTrack", "name": "Monitor", "tracks": [
        {"type": "AudioEventTrack", "name": "Monitor-Ysolde", "target": "/Film",
         "clips": [{"type": "AudioEventClip", "start": 0, "duration": 3, "event": "Play_ProbeHum"}]},
        {"type": "AudioEventTrack", "name": "monitor-ysolde", "target": "/Film"}]},
      {"type": "GroupTrack", "name": "MaskGroup", "tracks": [
        {"type": "AudioEventTrack", "name": "Masked"}, {"type": "Track", "name": "Plain"}]},
      {"type": "Track", "name": "Backwards",
       "clips": [{"type": "ReverseTimelineAsset", "start": 0, "duration": 20, "mReference": "/Film"}]}]})"));
  }

  // Tracks inside groups are found too, since the output tracks include them. An unknown name
  // throws, so a mistyped one stops the test and no null is passed on.
  engine::Track& TrackNamed(std::string_view name) {
    for (engine::Track* track : story->GetTimeline()->OutputTracks()) {
      if (track->name == name) return *track;
    }
    throw std::out_of_range(std::string(name));
  }

  engine::Director* film;
  engine::Director* story;
};

TEST_F(MonitorSceneTest, MonitorTracksSoundFromTheMonitorByTheirExactName) {
  engine::SceneObject& monitor = *engine::FindObject("Monitor");
  // The controller is added when the story and its tracks already exist, and the frames after it
  // let it start and bind them.
  monitor.Add<MonitorAudioController>();
  RunFrames();
  EXPECT_EQ(story->BoundObject(TrackNamed("Monitor-Ysolde")), &monitor);
  EXPECT_EQ(story->BoundObject(TrackNamed("monitor-ysolde")), &film->object()) << "names are compared exactly";
  EXPECT_EQ(engine::Audio::Get().Parameter("Monitoring", &monitor), 100);
  EXPECT_EQ(monitor.Get<MonitorAudioController>()->play.Get(), story) << "the scene's TimelineRoot, not one below it";
}

TEST_F(MonitorSceneTest, AMonitorInASceneWithoutTimelineRootSaysSoAndBindsNothing) {
  // The root is renamed before the controller is added, so the lookup by name fails from the
  // start. The track then keeps the film it was bound to.
  engine::FindObject("TimelineRoot")->name = "Elsewhere";
  engine::SceneObject& monitor = *engine::FindObject("Monitor");
  monitor.Add<MonitorAudioController>();
  RunFrames();
  EXPECT_EQ(Logged("the scene has no TimelineRoot"), 1);
  EXPECT_EQ(story->BoundObject(TrackNamed("Monitor-Ysolde")), &film->object());
}

TEST_F(MonitorSceneTest, MaskedDialogueIsSilentOutsideTheMainlandEditionAndOnlyTheFirstStoryIsTreated) {
  auto* mask = engine::FindObject("Story")->Get<MaskTracksMuteController>();
  // The track of type Track sits in the same group and stays audible, so being in the group is not
  // enough to be muted.
  mask->RefreshMaskTracksMuteStatus();
  EXPECT_TRUE(TrackNamed("Masked").muted);
  EXPECT_FALSE(TrackNamed("Plain").muted);
  // Unmuting by hand makes a second muting visible; otherwise the track would be muted either way.
  TrackNamed("Masked").muted = false;
  mask->RefreshMaskTracksMuteStatus();
  EXPECT_FALSE(TrackNamed("Masked").muted) << "the muting is done once";
}

TEST_F(MonitorSceneTest, AReverseClipPlaysTheFilmBackwardsAndHoldsItAtTheStart) {
  story->Play();
  RunFrames();
  // The film's time is its length less the time into the clip: 10 - 2 = 8. At 15 that would be -5,
  // and it is held at 0.
  story->SetTime(2);
  story->Evaluate();
  EXPECT_NEAR(film->Time(), 8, 1e-6);
  story->SetTime(15);
  story->Evaluate();
  EXPECT_NEAR(film->Time(), 0, 1e-6) << "past the film's length it stays at its start";
}

}  // namespace
}  // namespace game
