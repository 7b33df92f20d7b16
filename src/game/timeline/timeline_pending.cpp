#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"

namespace game {

// TODO: the story timeline and its transport.
void OneTimeline::OnStart() {}
void OneTimeline::OnFrame() {}
void OneTimeline::RefreshTimelineAsset(const std::string&) {}
void OneTimeline::ToPlay(TimelineOverCallBack) {}
void OneTimeline::GotoTime(double) {}
void OneTimeline::PlayForceTimeline(TimelineOverCallBack) {}
void TimelineManager::InitTimelineDirectors() {}
void TimelineManager::OnWake() {}
void TimelineManager::PlayTimeline(OneTimeline*, TimelineOverCallBack) {}
void TimelineManager::Pause() {}
void TimelineManager::Resume() {}
void TimelineManager::FastForward() {}
void TimelineManager::FastBackward() {}
void TimelineManager::StopFastForward() {}
void TimelineManager::StopFastBackward() {}

}  // namespace game
