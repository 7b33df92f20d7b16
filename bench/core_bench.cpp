#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

// Every allocation of the program is counted, so that a frame can show that it makes none.
namespace {
std::atomic<long long> allocations = 0;
}  // namespace

// Kept out of line: seen inlined, the compiler takes the pairing of new with free for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace engine;

constexpr int kCount = 2000;

/// Turns a little every frame.
class Spinner final : public Component {
 public:
  static void Describe(Type<Spinner>& type) {
    type.Field("Speed", &Spinner::Speed).Field("Axis", &Spinner::Axis).Method("Reverse", &Spinner::Reverse);
  }
  void OnFrame() override { angle += Speed * DeltaTime(); }
  void Reverse() { Speed = -Speed; }

  float Speed = 90;
  Vec3 Axis{0, 1, 0};
  float angle = 0;
};

/// A world on a scratch content folder that goes when it does.
class ScratchWorld {
 public:
  ScratchWorld() : folder_(MakeFolder()), world_({.content_folder = folder_ + "/content"}) {
    world_.types.Add<Spinner>();
  }
  ~ScratchWorld() { std::filesystem::remove_all(folder_); }

  World& world() { return world_; }
  const std::string& folder() const { return folder_; }

 private:
  static std::string MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quietorium-bench-XXXXXX";
    return mkdtemp(pattern.data());
  }

  std::string folder_;
  World world_;
};

void FrameOf2000ComponentsWithAFrameCall(benchmark::State& state) {
  ScratchWorld scratch;
  for (int i = 0; i < kCount; ++i) CreateObject(fmt::format("Spinner {}", i)).Add<Spinner>();
  scratch.world().RunFrame(1.0 / 60);

  const long long before = allocations;
  for (auto _ : state) scratch.world().RunFrame(1.0 / 60);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations - before) / state.iterations();
}
BENCHMARK(FrameOf2000ComponentsWithAFrameCall)->Unit(benchmark::kMicrosecond);

std::string SceneOf2000Objects() {
  std::string objects;
  for (int i = 0; i < kCount; ++i) {
    objects +=
        fmt::format(R"({}{{"name": "Spinner {}", "position": [{}, 0, 1], "components": [)"
                    R"({{"type": "Spinner", "Speed": {}, "Axis": [0, 0, 1]}}], "children": [{{"name": "Tip"}}]}})",
                    i ? ",\n" : "", i, i, i % 360);
  }
  return fmt::format(R"({{"objects": [{}]}})", objects);
}

/// Reading the file and building every object, as the --stats figure slowest_scene_load_ms counts it.
void LoadASceneOf2000Objects(benchmark::State& state) {
  ScratchWorld scratch;
  CreateFolders(scratch.folder() + "/content/Resources/Scenes");
  if (!ReplaceFile(scratch.folder() + "/content/Resources/Scenes/Big.scene", SceneOf2000Objects())) return;
  Scenes().build_list = {"Big"};
  double slowest = 0;
  for (auto _ : state) {
    Scenes().slowest_load_ms = 0;
    Scenes().Load("Big");
    scratch.world().RunFrame(1.0 / 60);
    slowest = std::max(slowest, Scenes().slowest_load_ms);
  }
  state.counters["slowest_load_ms"] = slowest;
}
BENCHMARK(LoadASceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
