#pragma once

#include <span>
#include <vector>

namespace engine {

class Director;
class SceneObject;

/// What a clip does in one graph of one director; every graph build makes fresh ones. A track's mixer is one too: it
/// spans the whole timeline and has the behaviours of the track's clips as its inputs.
///
/// One evaluation runs the pause hooks, then the play hooks, the prepare hooks, and track by track the process hooks of
/// the clips and then of the mixer. A hook may pause, stop, seek or evaluate any director. A paused director can be
/// evaluated too, so a hook that makes sound must ask `director().IsPlaying()`.
class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;

  virtual void OnGraphStart() {}
  /// The time has entered the clip, or the director goes on after a pause inside it.
  virtual void OnPlay() {}
  virtual void OnPrepare() {}
  /// `bound` is the object of the clip's track, and may be null.
  virtual void OnProcess(SceneObject* /*bound*/) {}
  /// Only after OnPlay: the time has left the clip, or the director pauses or stops inside it.
  virtual void OnPause() {}
  virtual void OnGraphStop() {}

  // These hold from OnGraphStart on.
  Director& director() const { return *director_; }
  double ClipStart() const { return start_; }
  double ClipDuration() const { return end_ - start_; }
  /// Seconds since the clip's start, kept within the clip.
  double LocalTime() const;
  /// Whether the last evaluation was inside the clip.
  bool IsInside() const { return inside_; }
  /// In OnPlay: false when the time has just entered the clip, true when it was inside already.
  bool IsResuming() const { return resuming_; }
  /// 0 outside the clip and 1 inside, but for its eases and its blends with its neighbours.
  float Weight() const;
  /// A mixer's inputs, in the order of the track's clips.
  std::span<ClipBehaviour* const> Inputs() const { return inputs_; }

 private:
  friend class PlayGraph;

  Director* director_ = nullptr;
  /// The time of the graph's last evaluation.
  const double* time_ = nullptr;
  double start_ = 0;
  double end_ = 0;
  double ease_in_ = 0;
  double ease_out_ = 0;
  bool inside_ = false;
  bool playing_ = false;
  bool resuming_ = false;
  std::vector<ClipBehaviour*> inputs_;
};

}  // namespace engine
