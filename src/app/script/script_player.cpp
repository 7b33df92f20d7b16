/*
 * Runs the steps of a script one after another, as many in a frame as finish without waiting. The
 * step in progress lives in run_ (its words and failure) and action_ (its routine), which stay in
 * place from frame to frame until it ends. The log is read ahead of each attempt, so a step can
 * ask about what its predecessor has just logged. The first failure is printed with its place and
 * the end of the log, and quits the game with status 1.
 */
#include "app/script/script_player.h"

#include "app/script/steps.h"
#include "engine/core/journal.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace app {

namespace {

constexpr int kLogLinesShown = 15;

engine::Journal& Log() { return engine::World::Current().journal(); }

}  // namespace

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {
  // Collects the texts in advance, whatever the verb, because WatchLog goes over each part of the
  // log just once and could not find a text it learns of later.
  for (const Step& step : script_.steps) {
    if (step.words.size() == 2 && (step.words[0] == "log" || step.words[0] == "unlogged"))
      awaited_texts_.insert(step.words[1]);
  }
}

void ScriptPlayer::Update() {
  if (failed_) return;
  for (; current_ < script_.steps.size(); ++current_) {
    WatchLog();
    if (failed_ || !RunStep()) return;
  }
  engine::Quit();
}

bool ScriptPlayer::RunStep() {
  const Step& step = script_.steps[current_];
  // Runs once per step: on later frames run_ is still filled and the same routine goes on.
  if (!run_) action_ = FindStepAction(step.verb)(run_.emplace(step, logged_texts_));

  const bool waiting = action_->Resume(failed_) != nullptr;
  // Spare words show only now, since a routine takes its words as it runs.
  if (!waiting && !run_->AtEnd()) run_->Fail("it has words to spare");
  if (!run_->failure().empty()) Fail(run_->failure());
  if (waiting || failed_) return false;
  // The routine holds a reference to run_, so it has to go first.
  action_.reset();
  run_.reset();
  return true;
}

void ScriptPlayer::Finish() {
  WatchLog();
  // Waiting and random input both end with the game: a monkey may well have pressed Quit.
  const auto ends_with_game = [](const Step& step) { return step.verb == "wait" || step.verb == "monkey"; };
  // Without run_, no step was under way when the game ended.
  if (!failed_ && run_ && !ends_with_game(script_.steps[current_])) {
    // The game quit in the middle of this step: it holds only if it can finish now.
    const bool finished = action_->Resume(failed_) == nullptr && run_->failure().empty();
    if (!finished) return Fail(run_->failure().empty() ? "the game has quit" : run_->failure());
  }
  // Starts behind the current step, which has been dealt with above.
  for (++current_; current_ < script_.steps.size() && !failed_; ++current_) {
    if (!ends_with_game(script_.steps[current_])) return Fail("the game has quit");
  }
}

void ScriptPlayer::WatchLog() {
  // No new lines, nothing to search: most of the cost of a long log is avoided here.
  if (lines_read_ == Log().LineCount()) return;
  for (const std::string& text : awaited_texts_) {
    if (Log().Count(text, lines_read_) > 0) logged_texts_.insert(text);
  }
  lines_read_ = Log().LineCount();
  if (Log().FaultCount() > 0) Fail(Log().Faults().front());
}

void ScriptPlayer::Fail(const std::string& reason) {
  // Later failures are dropped, so the report names the first cause.
  if (std::exchange(failed_, true)) return;
  // After the last step current_ equals the number of steps; the report then names the last one.
  const Step step = engine::At(script_.steps, std::min(current_, script_.steps.size() - 1));
  fmt::print(stderr, "{}: {}\n  failed: {}\n  scene: {}\n  end of the log:\n", step.place, step.line, reason,
             engine::Scenes().ActiveName());
  const auto& lines = Log().Lines();
  // A log of 4 lines is shown whole, as the smaller of 15 and 4 is stepped back from the end.
  for (auto line = lines.end() - std::min(kLogLinesShown, engine::Count(lines)); line != lines.end(); ++line) {
    fmt::print(stderr, "    {}\n", *line);
  }
  engine::Quit(1);
}

}  // namespace app
