#include "game/framework/game_mgr.h"

namespace game {

// TODO: the level manager.
void GameMgr::OnGameEnding() {}

}  // namespace game
