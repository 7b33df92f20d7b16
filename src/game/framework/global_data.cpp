#include "game/framework/global_data.h"

namespace game {

// TODO: the run-wide state. Minimal bodies that the timeline and the actors call.
int GlobalData::GetTutorialFinishCounts() { return 0; }
bool GlobalData::IsGraphEventSentBefore(const std::string& /*event*/) { return false; }
void GlobalData::SetGraphEventSent(const std::string& /*event*/) {}
std::vector<int>& GlobalData::m_ActorKeyList() { return engine::RunWide<std::vector<int>>(); }
bool SendToSceneGraph(const std::string& /*event*/) { return false; }

}  // namespace game
