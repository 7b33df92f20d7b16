/*
 * Adds the save system's types to the engine's registry in one call, the facade, desktop backend
 * and DLC types first, then the achievement manager, event system and listeners.
 */
#include "game/save/register.h"

#include "engine/scene/type.h"
#include "game/save/achievements/achievement_listeners.h"
#include "game/save/dlc_catalogue.h"
#include "game/save/dlc_scene_helpers.h"
#include "game/save/game_save_manager.h"
#include "game/save/platform_game_save.h"

namespace game {

void RegisterSaveTypes(engine::TypeRegistry& types) {
  // MobileGameSave is not listed: it is a plain class, neither a component nor described.
  types.Add<GameSaveManager, WinPlatformNoStoreSave, DlcRoomSpecial, DlcSceneAutoStart, DLCInfoData>();
  types.Add<AchievementManager, KestrumEventSystem, KestrumAllLevelAllRoomListener, KestrumGameFinishedListener,
            KestrumListenStoryWithoutToolsListener, KestrumVessaSingListener, KestrumLevelFinishedListener,
            KestrumDlcLevel2ndListener>();
}

}  // namespace game
