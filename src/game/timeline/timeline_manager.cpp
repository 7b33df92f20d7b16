#include "game/timeline/timeline_manager.h"

namespace game {

// TODO: the level's timeline registry and transport.
TimelineManager* TimelineManager::GetInstance() { return engine::Published<TimelineManager>().Get(); }
double TimelineManager::GetCurrentTime() const { return -1; }
// TODO: it registers the level's timelines when it wakes.
void TimelineManager::OnWake() {}

}  // namespace game
