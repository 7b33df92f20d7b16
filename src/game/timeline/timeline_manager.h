#pragma once

#include <map>
#include <string>

#include "game/timeline/one_timeline.h"

namespace game {

/// A level's timelines by name, and the transport over the one that plays. Without one the transport does nothing.
class TimelineManager final : public engine::Component {
 public:
  static void Describe(engine::Type<TimelineManager>& type);
  /// Null outside level scenes.
  static TimelineManager* GetInstance();

  void OnWake() override;

  /// Registers the timeline of every director here and below.
  void InitTimelineDirectors();
  OneTimeline* FindTimelineByName(std::string_view name) const;
  void PlayTimeline(const std::string& name, TimelineOverCallBack on_finish);
  void PlayTimeline(OneTimeline* timeline, TimelineOverCallBack on_finish);
  void StopTimeLine(const std::string& name);

  void FastForward();
  void FastBackward();
  void SlowFoward();
  /// Both end the stepping and resume normal play.
  void StopFastForward();
  void StopFastBackward();
  /// One step at once.
  void DoFastForward();
  void DoFastBackward();
  void Pause();
  void Resume();
  void Play();

  /// Both are -1 without a current timeline.
  double GetCurrentTime() const;
  float GetTotalTime() const;
  OneTimeline* GetOneTimeLine() const { return CurrentTimeline; }

  /// Seconds a step.
  float FAST_FOWARD_TIME = 0.0001f;
  float SLOW_FOWARD_TIME = 0.05f;
  /// Cleared when any timeline finishes or is stopped.
  engine::Ref<OneTimeline> CurrentTimeline;
  std::map<std::string, engine::Ref<OneTimeline>> dicPlayableDirectors;

 private:
  void OnCurrent(void (OneTimeline::*operation)());
};

/// The level's current timeline; null when there is none, or no timeline manager.
OneTimeline* CurrentStoryTimeline();

}  // namespace game
