#pragma once

#include <memory>
#include <vector>

#include "engine/sequencer/timeline.h"

namespace engine {

/// The behaviours that a director has made of its timeline, and the running of their hooks.
class PlayGraph {
 public:
  PlayGraph(Director& director, const Timeline& timeline);
  PlayGraph(const PlayGraph&) = delete;

  double Duration() const { return duration_; }

  void Start();
  /// A clip that playback has stepped right over since `from` still gets this one evaluation.
  void Evaluate(double from, double time);
  void Pause();
  /// Runs the pause hooks and the graph-stop hooks.
  void Stop();
  /// Cuts short the start or the evaluation that is running.
  void Abandon() { abandoned_ = true; }

 private:
  /// One output track.
  struct Row {
    Ref<const Track> track;
    std::vector<Ref<const Track>> groups;
    /// The clips' behaviours, then the mixer if there is one.
    std::vector<std::unique_ptr<ClipBehaviour>> behaviours;
  };
  struct Entered {
    ClipBehaviour* behaviour;
    const Row* row;
  };

  void AddRows(const std::vector<std::unique_ptr<Track>>& tracks, const std::vector<Ref<const Track>>& groups);
  void AddBehaviours(Row& row);
  ClipBehaviour& Adopt(Row& row, std::unique_ptr<ClipBehaviour> behaviour, double start, double end);
  static bool IsMuted(const Row& row);
  bool Covers(const ClipBehaviour& behaviour, double from) const;
  void FindEntered(double from);
  static void Leave(ClipBehaviour& behaviour);

  Director& director_;
  double duration_;
  double time_ = 0;
  std::vector<Row> rows_;
  std::vector<Entered> entered_;
  std::vector<Entered> entered_before_;
  bool was_running_ = false;
  bool abandoned_ = false;
};

}  // namespace engine
