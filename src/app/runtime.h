#pragma once

#include <memory>

#include "app/frame_stats.h"
#include "app/options.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"

namespace app {

/// A world with the drivers that the options ask for, every engine module and the game's types. No scene is loaded yet.
class Runtime {
 public:
  /// Throws LaunchError.
  explicit Runtime(const Options& options);
  ~Runtime();

  engine::World& world() { return world_; }
  /// Runs one frame: of a fixed length when headless, otherwise of the time since the last.
  void RunFrame();
  const FrameStats& stats() const { return stats_; }

 private:
  struct Drivers;

  void RegisterTypes();
  void InstallModules();
  /// The window, or the off-screen renderer when headless.
  void AttachScreen();
  void LoadContentSettings();

  const Options options_;
  /// Taken before anything in the data folder is read or written.
  engine::FolderLock data_folder_lock_;
  /// They outlive the world.
  std::unique_ptr<Drivers> drivers_;
  engine::World world_;
  FrameStats stats_;
  engine::Stopwatch since_last_frame_;
};

}  // namespace app
