// TODO: placeholders until the global manager's bundle loading lands; weak, so that its own definitions replace them.
// Delete this file then.
#include "game/framework/global_manager.h"

namespace game {

[[gnu::weak]] bool GlobalManager::IsStreamAsset() const { return m_ResMgr != nullptr; }
[[gnu::weak]] void GlobalManager::LoadAsynData(const std::string&, engine::Callback<> acAction) {
  engine::Post(acAction);
}
[[gnu::weak]] void GlobalManager::LoadAsynData(const std::string&, engine::Callback<std::uint32_t> acAction,
                                               std::uint32_t unAppid) {
  engine::Post({this, [acAction, unAppid] { acAction(unAppid); }});
}
[[gnu::weak]] void GlobalManager::UnloadAssetBundle(bool) {}

}  // namespace game
