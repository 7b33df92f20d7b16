#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/chance.h"
#include "engine/scene/component.h"

namespace engine {

class Journal;
class ObjectStore;
class Scheduler;

/// The places in a frame where engine modules do their work. The world's own steps are in brackets.
enum class Phase {
  Devices,  ///< devices and the script deliver events
  Input,    ///< input state settles, pointer events are dispatched
  Notices,  ///< [posted notices] then those of sound and video
  // [start calls]
  Physics,  ///< once for each step of kPhysicsStep, after [step calls]
  // [frame calls] [routines and delayed calls]
  Directors,
  Animators,
  Tweens,
  // [after-frame calls]
  Layout,
  Sound,
  Draw,
  // [two overlay passes]
  Compose,  ///< the picture is complete and can be read back
  // [end-of-frame routines]
  Present,
  // [destruction] [scene change]
  Count
};

struct WorldOptions {
  /// A built content folder; may be empty in tests.
  std::string content_folder;
  /// Where the player's files and the log go; with none, the log is only kept in memory.
  std::string persistent_folder;
  std::string locale = "en_US";
  std::uint32_t seed = 1;
  /// Copies the log to standard error.
  bool verbose = false;
};

/// One run of the game: its objects, clock, log and run-wide storage. Only one exists at a time.
class World {
 public:
  explicit World(WorldOptions options);
  /// Announces the quit, destroys every object, then the run-wide storage in reverse order of creation.
  ~World();
  static World& Current();

  /// Reads the content's settings.json: build list, layers, initial stored settings. False after logging why not.
  bool LoadSettings();

  /// Work for one phase of every frame, run in the order it was added.
  void Every(Phase phase, std::function<void()> work);
  void RunFrame(double real_seconds);

  void SetFocus(bool focused);
  /// 0 or 1 during the overlay passes, otherwise -1.
  int OverlayPass() const { return overlay_pass_; }

  Journal& journal() { return *journal_; }
  ObjectStore& objects() { return *objects_; }
  Scheduler& scheduler() { return *scheduler_; }

  const WorldOptions options;
  const std::string streaming_assets_folder;
  TypeRegistry types;
  Clock clock;
  /// The game's chance, from the run's seed.
  Chance random;
  std::vector<std::string> layers{"Default"};
  /// Set once something has asked to quit.
  std::optional<int> exit_status;
  std::string exit_message;

 private:
  friend void Post(Callback<>);
  friend void* detail::FindRunWide(int);
  friend void* detail::KeepRunWide(int, std::shared_ptr<void>);

  void Run(Phase phase);
  void AdvanceClock(double real_seconds);
  void DeliverNotices();
  void RunPhysicsSteps();
  void DrawFrame();
  std::vector<Ref<Component>> AwakeComponents() const;

  std::unique_ptr<Journal> journal_;
  std::unique_ptr<ObjectStore> objects_;
  std::unique_ptr<Scheduler> scheduler_;
  std::array<std::vector<std::function<void()>>, static_cast<int>(Phase::Count)> work_;
  std::vector<Callback<>> notices_;
  std::vector<void*> run_wide_by_slot_;
  std::vector<std::pair<int, std::shared_ptr<void>>> run_wide_;
  double physics_debt_ = 0;
  int overlay_pass_ = -1;
  bool focused_ = true;
};

}  // namespace engine
