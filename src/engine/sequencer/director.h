#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sequencer/timeline.h"

namespace engine {

class PlayGraph;

/// What happens at the end of the timeline: stay there, begin again, or stop.
enum class WrapMode { Hold, Loop, None };

/// Plays a timeline. Its graph of behaviours is built by Play or Evaluate, and lasts until Stop, another timeline, or
/// the director being disabled. What a hook asks of its own director is done as soon as the evaluation is over.
class Director final : public Component {
 public:
  static void Describe(Type<Director>& type);
  /// Moves every playing director on by one frame.
  static void AdvanceAll();

  Director();
  ~Director() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Stop(); }
  void CheckContent() override;

  Timeline* GetTimeline() const { return timeline_; }
  /// Stops the director, unless it has this timeline already.
  void SetTimeline(Timeline* timeline);
  /// 0 without a timeline.
  double Duration() const;

  double Time() const { return time_; }
  /// Only sets the time, which may lie outside the timeline; the next evaluation acts on it.
  void SetTime(double seconds);

  /// Plays from the current time. The first evaluation is in this frame's turn of the directors, at that very time.
  void Play();
  /// Runs the pause hooks at once.
  void Pause();
  /// Does nothing unless paused.
  void Resume();
  /// Drops the graph and goes back to time 0. Does nothing when stopped already.
  void Stop();
  /// Runs the hooks for the current time at once. A stopped director is left paused.
  void Evaluate();

  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsStopped() const { return state_ == State::Stopped; }
  /// For hooks: whether this evaluation was asked for by Evaluate, rather than being a frame of playback.
  bool IsSeeking() const { return seeking_; }
  /// Playing, but on a clock that stands still.
  bool IsFrozen() const;

  /// What was set here, else the entry of `bindings` under the track's name, else the track's own target.
  SceneObject* BoundObject(const Track& track);
  void Bind(const Track& track, SceneObject* bound);
  /// The entry of `references` under that name. Any other name is a path from this object, as in a scene, and a
  /// content fault when it leads nowhere. Null for an empty name.
  SceneObject* Resolve(const ExposedReference& reference);

  WrapMode wrap_mode = WrapMode::None;
  bool play_on_enable = false;
  bool unscaled_time = false;
  std::map<std::string, Ref<SceneObject>> bindings;
  std::map<std::string, Ref<SceneObject>> references;

 private:
  enum class State { Stopped, Paused, Playing };
  enum class Due { Nothing, Frame, Seek };

  void Advance();
  double WrappedTime() const;
  void Settle();
  bool DoNextChore();

  Ref<Timeline> timeline_;
  std::vector<std::pair<Ref<const Track>, Ref<SceneObject>>> bound_;
  std::unique_ptr<PlayGraph> graph_;
  /// Graphs that were stopped from inside a hook.
  std::vector<std::unique_ptr<PlayGraph>> retired_;
  State state_ = State::Stopped;
  Due evaluation_due_ = Due::Nothing;
  double time_ = 0;
  /// Where the frame of playback that is due set out from.
  double frame_start_ = 0;
  bool pause_due_ = false;
  bool just_started_ = false;
  bool seeking_ = false;
  bool busy_ = false;
};

}  // namespace engine
