/*
 * Gives these timeline and manager methods bodies that do nothing, so calls to them return without
 * touching the playback. Init is the exception: it stores the name but ignores the director.
 */
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"

namespace game {

// TODO: the story timeline and its transport.
void OneTimeline::OnStart() {}
void OneTimeline::OnFrame() {}
void OneTimeline::RefreshTimelineAsset(const std::string&) {}
// The callback is dropped here and never called, so nothing may wait on it.
void OneTimeline::ToPlay(TimelineOverCallBack) {}
void OneTimeline::GotoTime(double) {}
void OneTimeline::Init(engine::Director*, std::string name) { strName = std::move(name); }
void OneTimeline::ToStop() {}
void OneTimeline::ToPause() {}
void OneTimeline::ToResume() {}
void OneTimeline::PlayTimeline() {}
// A constant 0, whatever the story does.
double OneTimeline::GetCurrentTime() const { return 0; }
void TimelineManager::InitTimelineDirectors() {}
void TimelineManager::PlayTimeline(OneTimeline*, TimelineOverCallBack) {}
void TimelineManager::Pause() {}
void TimelineManager::Resume() {}
void TimelineManager::FastForward() {}
void TimelineManager::FastBackward() {}
void TimelineManager::StopFastForward() {}
void TimelineManager::StopFastBackward() {}

}  // namespace game
