#include "game/save/game_save_manager.h"

namespace game {

// TODO: the save facade. The story timeline only registers for the save being read.
void GameSaveManager::RegisteSaveDataInit(engine::Callback<> /*ready*/) {}

}  // namespace game
