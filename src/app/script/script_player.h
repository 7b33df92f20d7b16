#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/script/script.h"
#include "app/script/step_run.h"
#include "engine/core/routine.h"

namespace app {

/// Plays a script on the running world and quits it: with status 0 at the end, with 1 when a step fails or the engine
/// meets a content fault.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script);

  /// Before each frame: goes through the steps until one has to wait.
  void Update();
  /// After the last frame: a game that quit by itself fails the step in progress, unless it can finish now or is a
  /// wait, and those that were still to come, but waits.
  void Finish();

 private:
  void WatchLog();
  /// False when the step needs more frames, or has failed.
  bool RunStep();
  void Fail(const std::string& reason);

  Script script_;
  std::size_t current_ = 0;
  std::optional<StepRun> run_;
  std::optional<engine::Routine> action_;
  bool failed_ = false;

  std::set<std::string> awaited_texts_;
  std::set<std::string> logged_texts_;
  long long lines_read_ = 0;
};

}  // namespace app
