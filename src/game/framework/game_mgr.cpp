#include "game/framework/game_mgr.h"

namespace game {

// TODO: the level manager.
void GameMgr::OnGameEnding() {}

}  // namespace game

namespace game {

// TODO: the level manager. Minimal bodies that the story timeline and the rooms call.
bool GameMgr::IsLevelEnding1() const { return false; }
bool GameMgr::IsLevelEnding2() const { return false; }
bool GameMgr::IsLevelEnding3() const { return false; }
bool GameMgr::IsEndingLevel() const { return IsLevelEnding1() || IsLevelEnding2() || IsLevelEnding3(); }
void GameMgr::PauseGame() {}
void GameMgr::SetActorsCanInteract(bool /*value*/) {}

}  // namespace game
