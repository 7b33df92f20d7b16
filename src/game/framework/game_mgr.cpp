#include "game/framework/game_mgr.h"

#include "game/timeline/one_timeline.h"
#include "game/world/avatar/player.h"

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

namespace game {

// TODO: the level manager's life. Enough for a level scene to publish it and name its avatar.
void GameMgr::Describe(engine::Type<GameMgr>& type) {
  type.Field("Player", &GameMgr::Player)
      .Field("StoryTimeline", &GameMgr::StoryTimeline)
      .Field("CurrentLevelID", &GameMgr::CurrentLevelID);
}
void GameMgr::OnWake() { engine::Published<GameMgr>() = this; }
void GameMgr::OnEnable() {}
void GameMgr::OnStart() {}
void GameMgr::OnFrame() {}
void GameMgr::OnDisable() {}
void GameMgr::OnDestroy() {}
void GameMgr::SetCurrentGameState(GameState state) { _CurrentGameState = state; }

}  // namespace game
