#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "game/screens/comments/bullet_data_manager.h"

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
    text += fmt::format("{}\"{}\":[", second ? "," : "", second);
    for (int i = 0; i < each; ++i) {
      text +=
          fmt::format(R"({}{{"Index":{},"TimePos":{},"Content":"comment {}","Row":1.0}})", i ? "," : "", i, second, i);
    }
    text += "]";
  }
  text += "}";
  if (!engine::ReplaceFile((folder / "BD_1_0.data").string(), text)) state.SkipWithError("cannot write the file");
  BulletDataManager& store = engine::CreateObject("Comments").Add<BulletDataManager>();
  for (auto _ : state) {
    store.LoadBulletDataByLevel(1);
    benchmark::DoNotOptimize(store.BulletDic.size());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  std::filesystem::remove_all(folder);
}
BENCHMARK(ReadAHostileCommentFile)->Args({200000, 1})->Args({1, 20000})->Unit(benchmark::kMillisecond);

}  // namespace
