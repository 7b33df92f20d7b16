// The developer commands of the global manager. They live here, with the rest of the developer tools.
#include "engine/core/log.h"
#include "game/devtools/commands/debug_commands.h"
#include "game/devtools/commands/log_debuger.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/player_saving_data.h"
#include "game/save/achievements/achievement_manager.h"

namespace game {

// Each registered handler holds this manager and a reference to its table entry, not copies. The
// entries last because the table is static; the manager has to outlive any use of the handlers.
void GlobalManager::RegisterCommands() {
  for (const DebugCommand& command : DebugCommands()) {
    Corvane::Debuger::LogDebuger::RegisterCommand(
        command.word, [&command, this](const std::vector<std::string>& words) { return command.handler(*this, words); },
        command.description);
  }
}

// Ids count from 1 and LastLevelID from 0, so id 3 stores 2. The scene is the same for every id,
// which leaves LastLevelID as the only trace of the chosen level.
int GlobalManager::GotoTrialRoomByID(int id) {
  if (id < 1 || id > static_cast<int>(LstStringSceneName.size())) return 0;
  GlobalData::LastLevelID() = id - 1;
  Initiate::Fade(TrialRoomSceneName, engine::kBlack, 2);
  return 0;
}

int GlobalManager::GotoLevelByID(int id) {
  // Checked before anything is stored, so a refused id leaves LastLevelID alone and the index
  // below stays inside the list.
  if (id < 1 || id > static_cast<int>(LstStringSceneName.size())) return 0;
  GlobalData::LastLevelID() = id - 1;
  Initiate::Fade(LstStringSceneName[id - 1], engine::kBlack, 2);
  return 0;
}

int GlobalManager::FinishLevelByID(int levelIndex) {
  GameSaveAndLoadComponent* keeper = FindHubKeeper();
  PlayerSavingData* data = HubRecord(keeper);
  if (!data) return 0;
  data->FinishLevel(levelIndex);
  // The finished level is saved before the fade leaves the scene.
  keeper->SaveGameData();
  Initiate::Fade("New_room", engine::kBlack, 1.5f);
  return 0;
}

std::string GlobalManager::CMDCleanAchievement(const std::vector<std::string>& words) {
  AchievementManager* achievements = AchievementManager::Instance();
  // The word list may be empty when this is called directly, so the command's own name stands in
  // for it.
  if (!achievements) return (words.empty() ? std::string("cleanachievement") : words[0]) + " failed";
  achievements->ClearAllAchievement();
  return "All achievements were cleaned";
}

}  // namespace game
