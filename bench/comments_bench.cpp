/*
 * Times the comment store and the comment screen under heavy loads. One benchmark writes a
 * generated JSON file to a scratch folder, makes that the world's persistent folder and times the
 * load alone. The other builds a playing level, fills one second of the store in memory and steps
 * frames by hand, so that the frame that reaches the crowded second can be told apart from those
 * after it. Its iterations share one level, which is rewound outside the measured time.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/register.h"
#include "engine/core/files.h"
#include "engine/scene/codec.h"
#include "engine/scene/world.h"
#include "engine/sequencer/director.h"
#include "engine/sequencer/register.h"
#include "engine/ui/frame.h"
#include "engine/ui/register.h"
#include "game/framework/game_mgr.h"
#include "game/register.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/comments/bullet_screen_controller.h"
#include "game/screens/ui_root.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"

namespace {

using namespace game;

/// A level's comment file of `seconds` seconds with `each` comments, read at the level's start. A player's file of
/// 200,000 seconds (14 MB) reads in about 0.3 s, one of 20,000 comments in one second in about 20 ms.
void ReadAHostileCommentFile(benchmark::State& state) {
  const int seconds = static_cast<int>(state.range(0));
  const int each = static_cast<int>(state.range(1));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quietorium_comments_bench";
  std::filesystem::create_directories(folder);
  engine::WorldOptions options;
  options.persistent_folder = folder.string();
  engine::World world(options);
  std::string text = "{";
  for (int second = 0; second < seconds; ++second) {
    // The comma goes before every entry but the first, so the text is valid JSON for any counts.
    // Two seconds of one comment each give
    // {"0":[{"Index":0,"TimePos":0,...}],"1":[{"Index":0,"TimePos":1,...}]}: the index starts
    // again at 0 in each second.
    text += fmt::format("{}\"{}\":[", second ? "," : "", second);
    for (int i = 0; i < each; ++i) {
      text +=
          fmt::format(R"({}{{"Index":{},"TimePos":{},"Content":"comment {}","Row":1.0}})", i ? "," : "", i, second, i);
    }
    text += "]";
  }
  text += "}";
  // After SkipWithError the loop below runs no iteration, but the function still goes on to its
  // end, so the folder is removed in that case too.
  if (!engine::ReplaceFile((folder / "BD_1_0.data").string(), text)) state.SkipWithError("cannot write the file");
  BulletDataManager& store = engine::CreateObject("Comments").Add<BulletDataManager>();
  for (auto _ : state) {
    store.LoadBulletDataByLevel(1);
    benchmark::DoNotOptimize(store.BulletDic.size());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  std::filesystem::remove_all(folder);
}
// The two shapes strain different things: 200,000 keys with a list of one, and one key with a list
// of 20,000.
BENCHMARK(ReadAHostileCommentFile)->Args({200000, 1})->Args({1, 20000})->Unit(benchmark::kMillisecond);

constexpr double kFrame = 1.0 / 60;

/// A playing level of 100 s whose screen has the comments' container, 1920 by 520 as in a chapter.
class CommentedLevel {
 public:
  CommentedLevel() : world({.persistent_folder = std::filesystem::temp_directory_path().string()}) {
    engine::RegisterAudioTypes(world.types);
    engine::RegisterSequencerTypes(world.types);
    engine::RegisterUiTypes(world.types);
    engine::InstallAudio(world);
    engine::InstallSequencer(world);
    game::RegisterGameTypes(world.types);
    engine::Reader reader("bench timeline");
    engine::TypeOf<engine::Timeline>().Adopt(timeline);
    timeline.Load(R"({"tracks": [], "fixed_duration": 100})", reader);
    engine::SceneObject& canvas = engine::CreateObject("UIRoot");
    // The template has no parent, so it stays out of the container's children, which Crossing()
    // counts.
    engine::SceneObject& comment = engine::CreateObject("BulletText");
    comment.Add<engine::Frame>().SetSize({460, 46});
    comment.Add<BulletItem>().MoveTime = 9;
    engine::SceneObject& container = engine::CreateObject("Comments", &canvas);
    container.Add<engine::Frame>().SetSize({1920, 520});
    screen = &container.Add<BulletScreenControlller>();
    screen->TemplateBullet = &comment;
    canvas.Add<UIRoot>().bsc = screen;
    level = &engine::CreateObject("GameMgr").Add<GameMgr>();
    director = &engine::CreateObject("Story").Add<engine::Director>();
    director->SetTimeline(&timeline);
    story = &director->object().Add<OneTimeline>();
    story->Init(director, "Story");
    auto& timelines = engine::CreateObject("Timelines").Add<TimelineManager>();
    store = &engine::CreateObject("BulletDataManager").Add<BulletDataManager>();
    world.RunFrame(kFrame);
    // The level and the timeline manager both get the story before the state changes to Play, so
    // whatever that change sets off already finds it.
    level->StoryTimeline = story;
    timelines.CurrentTimeline = story;
    level->SetCurrentGameState(GameMgr::GameState_Play);
  }
  // Members are destroyed in reverse order, the timeline before the world that owns the director.
  // Stopping here ends playback while both still exist.
  ~CommentedLevel() { director->Stop(); }

  /// Back before the crowded second, with the screen empty.
  void Rewind() {
    screen->DestroyBullets();
    world.RunFrame(kFrame);
    // The previous iteration left a later position here. -1 is no second of the timeline, so it
    // cannot equal the second that the next frame finds.
    store->CurrentTimePos = -1;
    director->SetTime(2.5);
    world.RunFrame(kFrame);
    // The frame before this one ran at 2.5, short of the crowded key 3. No frame follows the jump
    // to 3.5 here: the caller runs it under its own clock, so the cost of reaching second 3 falls
    // into first_frame_ms.
    director->SetTime(3.5);
  }

  int Crossing() const { return static_cast<int>(screen->object().ChildCount()); }

  engine::World world;
  engine::Timeline timeline;
  BulletScreenControlller* screen = nullptr;
  GameMgr* level = nullptr;
  engine::Director* director = nullptr;
  OneTimeline* story = nullptr;
  BulletDataManager* store = nullptr;
};

/// The frame that reaches a second of `each` comments, and the ten seconds of play after it. The counters: how many
/// comments cross the screen after that frame, the most at once in the ten seconds, and how many set out in them.
void ReachASecondOfManyComments(benchmark::State& state) {
  const int each = static_cast<int>(state.range(0));
  CommentedLevel level;
  // The store is filled directly, without a file. The key and each comment's second are both 3 and
  // must agree with the times that Rewind() sets.
  std::vector<BulletData>& crowded = level.store->BulletDic[3];
  for (int i = 0; i < each; ++i) crowded.push_back(BulletData{i, 3, fmt::format("comment {}", i), 1});
  int first = 0, most = 0;
  std::set<const engine::SceneObject*> set_out;
  double first_frame = 0, slowest_later = 0;
  // The benchmark's own timer gives one total for all 601 frames of an iteration, so single frames
  // need this clock. It also leaves out the counting done between frames.
  const auto timed_frame = [&level] {
    const auto start = std::chrono::steady_clock::now();
    level.world.RunFrame(kFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    state.PauseTiming();
    level.Rewind();
    // Cleared for each iteration, so set_out_in_10s tells of the last one, while the slowest frame
    // and the most crossing are taken over all iterations.
    set_out.clear();
    state.ResumeTiming();
    first_frame += timed_frame();
    first = level.Crossing();
    // 600 frames of 1/60 s are ten seconds, from 3.5 to about 13.5, well inside the timeline's
    // 100.
    for (int frame = 0; frame < 600; ++frame) {
      slowest_later = std::max(slowest_later, timed_frame());
      most = std::max(most, level.Crossing());
      for (const engine::SceneObject* item : level.screen->object().Children()) set_out.insert(item);
    }
  }
  state.counters["first_frame_ms"] = first_frame / static_cast<double>(state.iterations());
  state.counters["slowest_later_frame_ms"] = slowest_later;
  state.counters["crossing_at_once"] = first;
  state.counters["most_crossing"] = most;
  state.counters["set_out_in_10s"] = static_cast<double>(set_out.size());
}
BENCHMARK(ReachASecondOfManyComments)->Arg(7)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
