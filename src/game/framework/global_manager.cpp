#include "game/framework/global_manager.h"

namespace game {

// TODO: the global manager. Minimal bodies that the timeline, the ambience and the coverage statistics call.
bool& GlobalManager::IsNewGame() { return engine::RunWide<bool>(); }
bool GlobalManager::IsFreeDlc(std::uint32_t dlcID) const { return DLCInfoIns.IsFreeDlc(dlcID); }
std::string GlobalManager::GetEventName(std::uint32_t /*id*/) const { return {}; }

}  // namespace game
