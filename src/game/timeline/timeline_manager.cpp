/*
 * Keeps a level's timelines in a map by the name of the object that holds them, and passes
 * transport commands on to the current one. InitTimelineDirectors has to fill the map before a
 * timeline can be played or stopped by name. Playing one makes it current, and the commands then
 * reach it through OnCurrent. Other code finds the manager through the published instance that
 * OnWake sets.
 */
#include "game/timeline/timeline_manager.h"

#include "engine/sequencer/director.h"
#include "game/framework/events/ui_fallback.h"

namespace game {

// The strings are separate from the C++ names, so renaming a member leaves its registered name,
// spelling included, unchanged.
void TimelineManager::Describe(engine::Type<TimelineManager>& type) {
  type.Field("FAST_FOWARD_TIME", &TimelineManager::FAST_FOWARD_TIME)
      .Field("SLOW_FOWARD_TIME", &TimelineManager::SLOW_FOWARD_TIME)
      .Method("InitTimelineDirectors", &TimelineManager::InitTimelineDirectors)
      .Method("FastForward", &TimelineManager::FastForward)
      .Method("FastBackward", &TimelineManager::FastBackward)
      .Method("SlowFoward", &TimelineManager::SlowFoward)
      .Method("StopFastForward", &TimelineManager::StopFastForward)
      .Method("StopFastBackward", &TimelineManager::StopFastBackward)
      .Method("DoFastForward", &TimelineManager::DoFastForward)
      .Method("DoFastBackward", &TimelineManager::DoFastBackward)
      .Method("Pause", &TimelineManager::Pause)
      .Method("Resume", &TimelineManager::Resume)
      .Method("Play", &TimelineManager::Play)
      .Method(
          "StopTimeLine", +[](TimelineManager& manager, std::string name) { manager.StopTimeLine(name); })
      .Method("GetCurrentTime", &TimelineManager::GetCurrentTime)
      .Method("GetTotalTime", &TimelineManager::GetTotalTime);
}

TimelineManager* TimelineManager::GetInstance() { return engine::Published<TimelineManager>().Get(); }

OneTimeline* CurrentStoryTimeline() {
  const TimelineManager* manager = TimelineManager::GetInstance();
  return manager ? manager->CurrentTimeline.Get() : nullptr;
}

// The last manager to wake is the published one. The handler added here is empty, so the notice
// changes nothing in the manager.
void TimelineManager::OnWake() {
  engine::Published<TimelineManager>() = this;
  UIFallback::Instance().AddEvent(UIFallback::kTimeLineInitial, {this, [](const EventArgs*) {}});
}

// Rebuilds the map from scratch, inactive objects included. Two holders with the same name share
// one key, and the later one replaces the earlier.
void TimelineManager::InitTimelineDirectors() {
  dicPlayableDirectors.clear();
  for (engine::Director* director : object().GetAllBelow<engine::Director>(engine::Inactive::Include)) {
    engine::SceneObject& holder = director->object();
    auto* timeline = holder.Get<OneTimeline>();
    if (!timeline) {
      engine::LogInfo("Can not find component OneTimeline in Director:{0}", holder.name);
      continue;
    }
    timeline->Init(director, holder.name);
    dicPlayableDirectors[holder.name] = timeline;
  }
}

// Compares the object's present name, while the lookups by key use the name it had at
// registration. The two differ if an object is renamed in between.
OneTimeline* TimelineManager::FindTimelineByName(std::string_view name) const {
  for (const auto& [key, timeline] : dicPlayableDirectors) {
    if (timeline && timeline->object().name == name) return timeline.Get();
  }
  return nullptr;
}

// An unknown name, or an entry whose timeline is gone, is logged; on_finish is then not called and
// the current timeline stays.
void TimelineManager::PlayTimeline(const std::string& name, TimelineOverCallBack on_finish) {
  const auto found = dicPlayableDirectors.find(name);
  if (found == dicPlayableDirectors.end() || !found->second) {
    engine::LogInfo("cannt find timeline: {0} !!!!", name);
    return;
  }
  found->second->ToPlay(std::move(on_finish));
  // Set after ToPlay, so code that runs inside ToPlay does not yet find this timeline as the
  // current one.
  CurrentTimeline = found->second;
}

void TimelineManager::PlayTimeline(OneTimeline* timeline, TimelineOverCallBack on_finish) {
  if (!timeline) {
    engine::LogInfo("cannt find oneTimeline ");
    return;
  }
  timeline->ToPlay(std::move(on_finish));
  CurrentTimeline = timeline;
}

// Stops the named timeline whether or not it is the current one.
void TimelineManager::StopTimeLine(const std::string& name) {
  const auto found = dicPlayableDirectors.find(name);
  if (found != dicPlayableDirectors.end() && found->second) found->second->ToStop();
}

// Checks the reference on each call, so two operations in a row are each skipped if the timeline
// has gone by then.
void TimelineManager::OnCurrent(void (OneTimeline::*operation)()) {
  if (CurrentTimeline) (CurrentTimeline.Get()->*operation)();
}

void TimelineManager::FastForward() { OnCurrent(&OneTimeline::FastForward); }
void TimelineManager::FastBackward() { OnCurrent(&OneTimeline::Rewind); }
void TimelineManager::SlowFoward() { OnCurrent(&OneTimeline::SlowForward); }
void TimelineManager::DoFastForward() { OnCurrent(&OneTimeline::DoFastForward); }
void TimelineManager::DoFastBackward() { OnCurrent(&OneTimeline::DoFastBackward); }
void TimelineManager::Pause() { OnCurrent(&OneTimeline::PauseTimeline); }
void TimelineManager::Resume() { OnCurrent(&OneTimeline::ToResume); }
void TimelineManager::Play() { OnCurrent(&OneTimeline::PlayTimeline); }

// The stepping has to end before normal play resumes.
void TimelineManager::StopFastForward() {
  OnCurrent(&OneTimeline::StopCooutines);
  OnCurrent(&OneTimeline::ToResume);
}

void TimelineManager::StopFastBackward() { StopFastForward(); }

double TimelineManager::GetCurrentTime() const { return CurrentTimeline ? CurrentTimeline->GetCurrentTime() : -1; }

float TimelineManager::GetTotalTime() const {
  return CurrentTimeline ? static_cast<float>(CurrentTimeline->GetTime()) : -1;
}

}  // namespace game
