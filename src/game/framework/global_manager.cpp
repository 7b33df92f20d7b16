#include "game/framework/global_manager.h"

namespace game {

// TODO: the global manager. Minimal bodies that the timeline, the ambience and the coverage statistics call.
bool& GlobalManager::IsNewGame() { return engine::RunWide<bool>(); }
bool GlobalManager::IsFreeDlc(std::uint32_t dlcID) const { return DLCInfoIns.IsFreeDlc(dlcID); }
std::string GlobalManager::GetEventName(std::uint32_t /*id*/) const { return {}; }

}  // namespace game

namespace game {

// TODO: the global manager's life. Enough for its switches to be set in a scene.
void GlobalManager::Describe(engine::Type<GlobalManager>& type) {
  type.Field("DoorOpenCoverFunc", &GlobalManager::DoorOpenCoverFunc)
      .Field("StepEffectFunc", &GlobalManager::StepEffectFunc)
      .Field("AutoOpenDoorFunc", &GlobalManager::AutoOpenDoorFunc)
      .Field("ShowAudioEffectAlways", &GlobalManager::ShowAudioEffectAlways);
}
GlobalManager::GlobalManager() = default;
GlobalManager::~GlobalManager() = default;
void GlobalManager::OnWake() {}
void GlobalManager::OnStart() {}
void GlobalManager::OnFrame() {}
void GlobalManager::AfterFrame() {}
void GlobalManager::OnFocus(bool /*focused*/) {}
void GlobalManager::OnQuit() {}
void GlobalManager::CheckContent() {}

}  // namespace game
