/*
 * Turns a scene's name into parsed JSON at once, but swaps the objects only in Update. Prepare
 * finds and parses the file, and the resulting request waits in plain_ or in the background queue.
 * Update takes at most one request per call, a plain one ahead of the queue, and Perform builds
 * it.
 */
#include "engine/scene/scenes.h"

#include "engine/core/stopwatch.h"
#include "engine/scene/asset.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float kReadyProgress = 0.9f;

struct SceneFile {
  const AssetSource* source = nullptr;
  std::string name;
};

// The build list goes before bundles, which are tried in the order of OpenBundles. "Cave" is
// sought as "Scenes/Cave.scene" among the resources, but as "Cave.scene" in a bundle. A null
// source means not found.
SceneFile Locate(const std::vector<std::string>& build_list, std::string_view scene) {
  const std::string file = fmt::format("{}.scene", scene);
  if (IndexOf(build_list, scene) >= 0 && Resources().Has("Scenes/" + file)) return {&Resources(), "Scenes/" + file};
  for (const Bundle* bundle : OpenBundles()) {
    if (bundle->Has(file)) return {bundle, file};
  }
  return {};
}

}  // namespace

SceneManager& Scenes() { return RunWide<SceneManager>(); }

bool SceneManager::Exists(std::string_view name) const { return Locate(build_list, name).source; }

int SceneManager::ActiveBuildIndex() const { return IndexOf(build_list, active_); }

std::optional<SceneManager::Request> SceneManager::Prepare(std::string_view name, LoadMode mode) const {
  const Stopwatch stopwatch;
  const SceneFile file = Locate(build_list, name);
  if (!file.source) {
    LogError("The scene \"{}\" is neither in the build list nor in an open bundle", name);
    return std::nullopt;
  }
  std::string error = "it has no list of objects";
  std::optional<Value> scene = ParseJson(file.source->Read(file.name).value_or(""), &error);
  if (!scene || !(*scene)["objects"].IsList()) {
    LogFault("{}: {}", file.name, error);
    return std::nullopt;
  }
  return Request{std::string(name), mode, std::move(*scene), stopwatch.Milliseconds()};
}

bool SceneManager::Load(std::string_view name, LoadMode mode) {
  std::optional<Request> request = Prepare(name, mode);
  if (!request) return false;
  // Reached only once the new scene has parsed, so a failed Load leaves the background loads
  // waiting.
  background_.clear();
  if (!plain_) plain_ = std::move(request);
  return true;
}

bool SceneManager::Load(int build_index) {
  if (InRange(build_list, build_index)) return Load(build_list[build_index]);
  LogError("The build list has no scene {}", build_index);
  return false;
}

std::shared_ptr<SceneLoad> SceneManager::LoadInBackground(std::string_view name, LoadMode mode) {
  std::optional<Request> request = Prepare(name, mode);
  if (!request) return nullptr;
  request->background = std::make_shared<SceneLoad>();
  return background_.emplace_back(std::move(*request)).background;
}

void SceneManager::Update() {
  if (plain_) {
    // Drops the background loads that were queued after Load in the same frame.
    background_.clear();
    // Emptied before the work starts, so a Load made by a callback during Perform is kept for the
    // next Update.
    return Perform(*std::exchange(plain_, std::nullopt));
  }
  if (background_.empty()) return;
  SceneLoad& load = *background_.front().background;
  // The first visit lifts the progress to 0.9 and returns; a later one finds 0.9 and goes on if
  // allowed. Only the front is looked at, so a load that is held back also holds those behind it.
  if (std::exchange(load.progress, kReadyProgress) < kReadyProgress || !load.allow_activation) return;

  // Taken out of the queue first, since callbacks in Perform may clear or extend it. The request's
  // shared pointer keeps `load` alive.
  const Request request = std::move(background_.front());
  background_.pop_front();
  load.progress = 1;
  load.done = true;
  Perform(request);
}

void SceneManager::Perform(const Request& request) {
  const Stopwatch stopwatch;
  ObjectStore& store = World::Current().objects();
  if (request.mode == LoadMode::Replace) {
    store.DestroyScene();
    // Told before active_ changes, so listeners still see the old name as the active one.
    if (!active_.empty()) unloaded(active_);
    active_ = request.name;
    Time().since_scene_load = 0;
  }
  store.Place(SceneBuilder::Build(request.scene["objects"].AsList(), request.name + ".scene"));
  LogInfo("Scene loaded: {}", request.name);
  loaded(request.name, request.mode);
  store.StartPending();
  store.DestroyDoomed();
  slowest_load_ms = std::max(slowest_load_ms, request.read_ms + stopwatch.Milliseconds());
}

}  // namespace engine
