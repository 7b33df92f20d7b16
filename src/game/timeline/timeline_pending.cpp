#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"

namespace game {

// TODO: the story timeline and its transport.
void OneTimeline::OnStart() {}
void OneTimeline::OnFrame() {}
void OneTimeline::RefreshTimelineAsset(const std::string&) {}
void OneTimeline::ToPlay(TimelineOverCallBack) {}
void OneTimeline::GotoTime(double) {}
void TimelineManager::InitTimelineDirectors() {}
void TimelineManager::PlayTimeline(OneTimeline*, TimelineOverCallBack) {}
void TimelineManager::Pause() {}
void TimelineManager::Resume() {}
void TimelineManager::FastForward() {}
void TimelineManager::FastBackward() {}
void TimelineManager::StopFastForward() {}
void TimelineManager::StopFastBackward() {}

// TODO: the story's length and stepping, for the time bar.
double OneTimeline::GetTime() const { return 0; }
void OneTimeline::ToProcessTransformPosition() {}
float TimelineManager::GetTotalTime() const { return -1; }
void TimelineManager::DoFastForward() {}
void TimelineManager::DoFastBackward() {}

}  // namespace game
