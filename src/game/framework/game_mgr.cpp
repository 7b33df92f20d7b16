#include "game/framework/game_mgr.h"

namespace game {

// TODO: the level manager. The life-cycle calls stand here so that the class has its type information.
void GameMgr::OnWake() {}
void GameMgr::OnEnable() {}
void GameMgr::OnStart() {}
void GameMgr::OnFrame() {}
void GameMgr::OnDisable() {}
void GameMgr::OnDestroy() {}
void GameMgr::OnGameEnding() {}

}  // namespace game
