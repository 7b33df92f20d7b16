/*
 * Owns what one run of the game needs and drives it frame by frame. RunFrame moves the clock, then
 * takes input, physics, component hooks, routines and drawing in a fixed order, and leaves
 * destruction and scene changes to the end. Free functions such as Post and the run-wide lookup
 * reach the world through current_world, so they need one to exist.
 */
#include "engine/scene/world.h"

#include <atomic>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stored_settings.h"

namespace engine {

namespace {

/// After a stall, game time moves on by no more than this.
constexpr double kLongestFrame = 1.0 / 3;
constexpr std::size_t kMostLayers = 32;

World* current_world = nullptr;

struct ContentSettings {
  static void Describe(Type<ContentSettings>& type) {
    type.Field("scenes", &ContentSettings::scenes)
        .Field("layers", &ContentSettings::layers)
        .Field("stored_settings", &ContentSettings::stored_settings);
  }

  std::vector<std::string> scenes;
  std::vector<std::string> layers;
  StoredSettings::Texts stored_settings;
};

std::string FileIn(const std::string& folder, const std::string& name) {
  return !folder.empty() && CreateFolders(folder) ? folder + "/" + name : "";
}

}  // namespace

// The other initializers read `options`, because world_options has been moved from by then.
World::World(WorldOptions world_options)
    : options(std::move(world_options)),
      streaming_assets_folder(options.content_folder + "/StreamingAssets"),
      random(options.seed),
      journal_(std::make_unique<Journal>(FileIn(options.persistent_folder, "game.log"), options.verbose)),
      objects_(std::make_unique<ObjectStore>()),
      scheduler_(std::make_unique<Scheduler>()) {
  current_world = this;
}

// Components hear of the end while everything still stands. Objects go before the run-wide
// instances, and current_world is cleared last because run-wide lookups go through it.
World::~World() {
  for (const Ref<Component>& component : AwakeComponents()) {
    if (component) component->OnQuit();
  }
  objects_->DestroyEverything();
  scheduler_->Sweep();
  objects_->Bury();
  notices_.clear();
  work_ = {};
  // Last made, first destroyed. Each entry leaves the list before its instance dies, so a
  // destructor that creates another run-wide instance can append it, and the loop then takes that
  // one too.
  while (!run_wide_.empty()) {
    auto [slot, instance] = std::move(run_wide_.back());
    run_wide_.pop_back();
    instance.reset();
    run_wide_by_slot_[slot] = nullptr;
  }
  current_world = nullptr;
}

World& World::Current() { return *current_world; }

bool World::LoadSettings() {
  const std::string path = options.content_folder + "/settings.json";
  std::string error = "it cannot be read";
  const std::optional<std::string> text = ReadFile(path);
  const std::optional<Value> value = text ? ParseJson(*text, &error) : std::nullopt;
  Reader reader(path);
  ContentSettings settings;
  if (!value) return reader.Fault(error);
  // A field of the wrong kind is reported and passed over, but these settings are of no use without every one.
  const int faults = journal_->FaultCount();
  if (!Codec<ContentSettings>::Read(*value, settings, reader) || journal_->FaultCount() > faults) return false;

  for (const std::string& layer : settings.layers) {
    if (IndexOf(layers, layer) < 0 && layers.size() < kMostLayers) layers.push_back(layer);
  }
  // Handed over only after all checks, so a failed load leaves the build list and the stored
  // settings untouched.
  Scenes().build_list = std::move(settings.scenes);
  Settings().Open(std::move(settings.stored_settings), FileIn(options.persistent_folder, "settings.json"));
  return true;
}

void World::Every(Phase phase, std::function<void()> work) {
  work_[static_cast<int>(phase)].push_back(std::move(work));
}

void World::Run(Phase phase) {
  // Work runs in the order it was added. It must not add to its own phase meanwhile, as that could
  // move the list under this loop.
  for (const auto& work : work_[static_cast<int>(phase)]) work();
}

void World::RunFrame(double real_seconds) {
  AdvanceClock(real_seconds);
  Run(Phase::Devices);
  Run(Phase::Input);
  DeliverNotices();
  objects_->StartPending();
  RunPhysicsSteps();

  objects_->Call(Hook::Frame);
  scheduler_->Resume(Scheduler::Moment::Frame);
  scheduler_->MakeDueCalls();
  for (const Phase phase : {Phase::Directors, Phase::Animators, Phase::Tweens}) Run(phase);
  // Starts what the hooks, routines and tweens above have created, ahead of the AfterFrame hooks.
  objects_->StartPending();
  objects_->Call(Hook::AfterFrame);
  DrawFrame();

  // Doomed objects go before a scene change, and Sweep comes after it, when no routine is being
  // resumed any more.
  objects_->DestroyDoomed();
  Scenes().Update();
  scheduler_->Sweep();
  objects_->Bury();
  journal_->Flush();
}

void World::AdvanceClock(double real_seconds) {
  // The cap comes before the scale: a stall of 2 s at scale 0.5 moves game time by 1/6 s, and
  // unscaled time by the full 2 s.
  const double scaled = std::min(real_seconds, kLongestFrame) * clock.scale;
  clock.delta = static_cast<float>(scaled);
  clock.unscaled_delta = static_cast<float>(real_seconds);
  clock.now += scaled;
  clock.unscaled_now += real_seconds;
  clock.since_scene_load += scaled;
  ++clock.frame;
  physics_debt_ += scaled;
}

void World::DeliverNotices() {
  // The list is taken out whole, so a notice posted during delivery waits for the next frame.
  for (const Callback<>& notice : std::exchange(notices_, {})) notice();
  Run(Phase::Notices);
}

void World::RunPhysicsSteps() {
  // During the steps, code that reads the clock's delta gets the step length; the frame's own is
  // put back afterwards.
  const float frame_delta = std::exchange(clock.delta, kPhysicsStep);
  // What is left over stays as debt: with 2.5 steps owed, two run now and half a step carries into
  // the next frame.
  for (; physics_debt_ >= kPhysicsStep; physics_debt_ -= kPhysicsStep) {
    objects_->Call(Hook::Step);
    Run(Phase::Physics);
    scheduler_->Resume(Scheduler::Moment::PhysicsStep);
    objects_->StartPending();
  }
  clock.delta = frame_delta;
}

void World::DrawFrame() {
  for (const Phase phase : {Phase::Layout, Phase::Sound, Phase::Draw}) Run(phase);
  // The Overlay hooks run twice, with overlay_pass_ at 0 and then 1; it is -1 outside these
  // passes.
  for (overlay_pass_ = 0; overlay_pass_ < 2; ++overlay_pass_) objects_->Call(Hook::Overlay);
  overlay_pass_ = -1;
  Run(Phase::Compose);
  // Routines that wait for the end of the frame go on once the picture is composed but before the
  // Present phase.
  scheduler_->Resume(Scheduler::Moment::EndOfFrame);
  Run(Phase::Present);
}

void World::SetFocus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  for (const Ref<Component>& component : AwakeComponents()) {
    if (component) component->OnFocus(focused);
  }
}

// Gives Refs and not bare pointers, because a callback may destroy components further down the
// list; callers test each one before use.
std::vector<Ref<Component>> World::AwakeComponents() const {
  const std::vector<Component*> components = FindComponents<Component>();
  return {components.begin(), components.end()};
}

int detail::NewRunWideSlot() {
  // The numbers belong to the process and not to a world, so a slot stays the same for a later
  // world, which fills its own table.
  static std::atomic<int> next = 0;
  return next++;
}

void* detail::FindRunWide(int slot) { return At(current_world->run_wide_by_slot_, slot); }

void* detail::KeepRunWide(int slot, std::shared_ptr<void> instance) {
  std::vector<void*>& by_slot = current_world->run_wide_by_slot_;
  // Slots need not fill in order: slot 4 in a table of 2 makes it 5 long, with null in the gaps.
  if (slot >= Count(by_slot)) by_slot.resize(slot + 1);
  by_slot[slot] = instance.get();
  // This list owns the instance, and its order decides the order of destruction; the table by slot
  // holds only bare pointers.
  current_world->run_wide_.emplace_back(slot, std::move(instance));
  return by_slot[slot];
}

// Runs at the next DeliverNotices, near the start of a frame.
void Post(Callback<> notice) { current_world->notices_.push_back(std::move(notice)); }

}  // namespace engine
