/*
 * Times whole frames of a large level in which a long story plays. The level is generated as text:
 * Objects() writes the scene and Story() the timeline, and the two are tied together by object
 * paths such as /Actor3. The constructor registers the types, places the objects, loads the story
 * and starts it, in that order. The benchmark then seeks to a moment, lets the level settle and
 * measures frames from there.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/animation/register.h"
#include "engine/audio/audio.h"
#include "engine/audio/register.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/scene/codec.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "engine/sequencer/register.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/framework/register.h"
#include "game/timeline/register.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/register.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRooms = 15, kActors = 20;
constexpr double kStorySeconds = 20 * 60;

/// A building of fifteen rooms in a row, joined by doors, with twenty actors who each speak four seconds in every
/// twenty and walk to the next room now and then, a listener in the middle room and a twenty-minute story.
class Building {
 public:
  // The content folder is found from the running program, two levels up: /build/bench/story reads
  // /build/test-content. This relies on Linux's /proc.
  explicit Building(const std::string& scratch)
      : world({.content_folder =
                   (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "test-content").string(),
               .persistent_folder = scratch}) {
    // The scene and the story name their types as strings, so every type has to be registered
    // before either text is built.
    engine::RegisterAudioTypes(world.types);
    engine::RegisterSequencerTypes(world.types);
    engine::RegisterPhysicsTypes(world.types);
    engine::RegisterAnimationTypes(world.types);
    engine::RegisterNavigationTypes(world.types);
    engine::RegisterRenderTypes(world.types);
    engine::InstallAudio(world);
    engine::InstallSequencer(world);
    engine::InstallPhysics(world);
    engine::InstallAnimation(world);
    game::RegisterFrameworkTypes(world.types);
    game::RegisterTimelineTypes(world.types);
    game::RegisterWorldTypes(world.types);
    // Added only if none of the calls above has registered the type already.
    if (!world.types.Find("GameMgr")) world.types.Add<game::GameMgr, game::GlobalManager>();
    for (const char* layer : {"UnConnected", "Actor", "Effect", "ClosedDoor", "OpenedDoor"})
      world.layers.emplace_back(layer);
    engine::Audio::Get().LoadBank("Probes");
    // The objects come first, because the lookups of Story and of the TimelineManager below expect
    // to find them.
    Place(Objects());
    engine::TypeOf<engine::Timeline>().Adopt(timeline);
    timeline.Load(Story(), reader);
    auto* director = engine::FindObject("Story")->Get<engine::Director>();
    // The director has its timeline before the manager prepares the directors and before the first
    // frame runs.
    director->SetTimeline(&timeline);
    auto* manager = engine::FindComponent<game::TimelineManager>();
    manager->InitTimelineDirectors();
    world.RunFrame(1.0 / 60);
    game::GameMgr::GetInstance()->CurrentLevelState = game::LevelState_GamePlaying;
    game::GameMgr::GetInstance()->SetCurrentGameState(game::GameMgr::GameState_Play);
    manager->PlayTimeline("Story", {});
  }
  // The timeline is declared after the world and so is destroyed before it. The directors are
  // stopped first, while the timeline they play still exists.
  ~Building() {
    for (auto* director : engine::FindComponents<engine::Director>()) director->Stop();
  }

  // GotoTime is given a share of the story, not seconds: 1150 becomes 1150 / 1200, about 0.958.
  void Seek(double seconds) { game::CurrentStoryTimeline()->GotoTime(seconds / kStorySeconds); }

  engine::World world;

 private:
  // The text must be a valid JSON list, since the parsed value is used at once.
  static void Place(const std::string& json) {
    const std::optional<engine::Value> value = engine::ParseJson(json);
    engine::World::Current().objects().Place(engine::SceneBuilder::Build(value->AsList(), "bench"));
  }

  static std::string Objects() {
    // Rooms, doors and actors end each entry with a comma, because more objects follow them in the
    // final list. Portals and the two path lists fill arrays of their own, so they put the comma
    // in front of every entry but the first.
    std::string rooms, doors, portals, actors, room_list, door_list;
    for (int r = 0; r < kRooms; ++r) {
      // Rooms are 4 apart and their triggers 3.8 wide, which leaves a gap of 0.2. Room 7 is
      // centred on x 30, where the avatar stands, and its trigger reaches from 28.1 to 31.9.
      rooms += fmt::format(R"({{"name": "Room{0}", "components": [{{"type": "RoomController", "RoomIndex": {0}}},
        {{"type": "SoundRoom"}}], "children": [{{"name": "Trigger", "position": [{1}, 1, 0], "components": [
        {{"type": "BoxCollider", "is_trigger": true, "size": [3.8, 3, 4]}}, {{"type": "RoomTrigger", "RoomIndex": {0}}}]}}]}},)",
                           r, r * 4 + 2);
      room_list += fmt::format(R"({}"/Room{}")", r ? ", " : "", r);
      // Door r joins rooms r - 1 and r, so room 0 starts none and there are 14 doors and portals.
      // This is also why their lists test for r > 1.
      if (r == 0) continue;
      // A door is 1 wide and stands on the border, so it overlaps both rooms' triggers: door 7
      // covers 27.5 to 28.5, while room 6 ends at 27.9 and room 7 begins at 28.1.
      doors += fmt::format(R"({{"name": "Door{0}", "position": [{1}, 1, 0], "components": [
        {{"type": "BoxCollider", "is_trigger": true, "size": [1, 3, 1]}},
        {{"type": "DoorController", "IsActivated": true, "ConnectRoomXIndex": {2}, "ConnectRoomYIndex": {0}}}]}},)",
                           r, r * 4, r - 1);
      portals += fmt::format(R"({}{{"name": "Portal{}", "components": [{{"type": "SoundPortal", "front_room": "/Room{}",
        "back_room": "/Room{}"}}]}})",
                             r > 1 ? ", " : "", r, r - 1, r);
      door_list += fmt::format(R"({}"/Door{}")", r > 1 ? ", " : "", r);
    }
    for (int a = 0; a < kActors; ++a) {
      // Twenty actors share fifteen rooms, so rooms 0 to 4 get two: actors 2 and 17 both start at
      // x 10.
      actors += fmt::format(R"({{"name": "Actor{0}", "tag": "Actor", "position": [{1}, 0.5, 0.5], "components": [
        {{"type": "Actor", "ActorIndex": {0}}}, {{"type": "SoundEmitter"}}, {{"type": "SphereCollider", "radius": 0.12}}],
        "children": [{{"name": "Ring", "components": [{{"type": "AudioVisualizer", "EffectParent": ".",
        "ParentTransform": "./Bars"}}], "children": [{{"name": "Bars", "children": [{{"name": "A"}}, {{"name": "B"}},
        {{"name": "C"}}, {{"name": "D"}}, {{"name": "E"}}]}}]}}]}},)",
                            a, (a % kRooms) * 4 + 2);
    }
    return fmt::format(R"([{0}{1}{2}
      {{"name": "Portals", "children": [{3}]}},
      {{"name": "EventManager", "components": [{{"type": "EventManager"}}]}},
      {{"name": "SoundManager", "components": [{{"type": "SoundManager"}}]}},
      {{"name": "Rooms", "components": [{{"type": "RoomManager", "RoomList": [{4}], "DoorList": [{5}],
        "PortalsRootGo": "/Portals"}}]}},
      {{"name": "Avatar", "tag": "Player", "position": [30, 0, 0], "components": [{{"type": "Player"}},
        {{"type": "SphereCollider", "radius": 0.1}}], "children": [{{"name": "QuilListener",
        "components": [{{"type": "SoundListener"}}]}}]}},
      {{"name": "Level", "components": [{{"type": "GameMgr", "Player": "/Avatar", "NameOfLevelEnding1": "E1",
        "NameOfLevelEnding2": "E2", "NameOfLevelEnding3": "E3"}}]}},
      {{"name": "Timelines", "components": [{{"type": "TimelineManager"}}], "children": [
        {{"name": "Story", "components": [{{"type": "Director"}}, {{"type": "OneTimeline"}}]}}]}}])",
                       rooms, doors, actors, portals, room_list, door_list);
  }

  static std::string Story() {
    std::string tracks;
    for (int a = 0; a < kActors; ++a) {
      std::string lines, walks;
      // Each actor starts a second after the one before: actor 7 speaks from 7 to 11, from 27 to
      // 31 and so on. From second 3 on, four lines therefore overlap until the last ones run out.
      // A line that would reach the story's end is left out, so actors 16 to 19 have 59 lines and
      // the others 60.
      for (double at = a % 20; at + 4 < kStorySeconds; at += 20) {
        lines += fmt::format(R"({}{{"type": "AudioEventClip", "start": {}, "duration": 4, "event": "Play_ProbeHum"}})",
                             lines.empty() ? "" : ",", at);
      }
      tracks +=
          fmt::format(R"({}{{"type": "AudioEventTrack", "name": "Voice{}", "target": "/Actor{}", "clips": [{}]}})",
                      a ? "," : "", a, a, lines);
      // The comma needs no condition here, as the same actor's voice track was written just
      // before. That makes 40 tracks in all.
      tracks += fmt::format(R"(,{{"type": "TransformTweenTrack", "name": "Walk{0}", "target": "/Actor{0}", "clips": [
        {{"type": "TransformTweenClip", "start": 0, "duration": 0.1, "startLocation": "/Actor{0}", "endLocation": "/Actor{0}"}}]}})",
                            a);
    }
    return fmt::format(R"({{"tracks": [{}], "fixed_duration": {}}})", tracks, kStorySeconds);
  }

  engine::Timeline timeline;
  engine::Reader reader{"bench"};
};

/// One frame of the level's logic: triggers, actors, rings, doors and the story, at the start and near the end.
void FrameOfALevelOfFifteenRoomsAndTwentyActors(benchmark::State& state) {
  const std::string scratch = fs::temp_directory_path() / "quietorium-story-bench";
  Building building(scratch);
  building.Seek(state.range(0));
  // Half a second of frames goes unmeasured, so the work set off by the start and the seek stays
  // out of the result.
  for (int warm = 0; warm < 30; ++warm) building.world.RunFrame(1.0 / 60);
  int speaking = 0;
  for (auto _ : state) {
    building.world.RunFrame(1.0 / 60);
    // Adds one for each actor heard in this frame. The counter divides the sum by the iterations,
    // which gives the mean number of speakers per frame.
    for (const game::Actor* actor : engine::FindComponents<game::Actor>()) speaking += actor->IsPlayingSound;
  }
  state.counters["speaking"] = benchmark::Counter(speaking, benchmark::Counter::kAvgIterations);
  state.SetLabel(state.range(0) == 0 ? "at the start" : "at the end of twenty minutes");
}
// 600 frames are ten seconds of play, so the later run, from about 1150.5 s, ends long before the
// story does at 1200.
BENCHMARK(FrameOfALevelOfFifteenRoomsAndTwentyActors)
    ->Arg(0)
    ->Arg(1150)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
