/*
 * Continues a saved game from the main menu and gets its movie ready beforehand. The current
 * level's record and the GlobalManager flags are copied into one ContinueSituation; DecideContinue
 * turns that into a route, and OnClickLoadGame carries the route out. PrepareVideoProcess asks
 * NeedGotoMovieScene about the same kind of snapshot, so both decisions rest on the same facts.
 * Nothing is cached between calls: each one reads the save again.
 */
#include "engine/sequencer/director.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"

namespace game {

namespace {

/// Null without a save record or a current level record.
const KestrumLevelSaveData* CurrentLevelRecord() {
  GameSaveManager* save = GameSaveManager::Instance();
  KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  return record ? record->GetCurrentLevelSave() : nullptr;
}

// Without a GlobalManager only the four values from the level record are filled in, and the rest
// keep the defaults of ContinueSituation.
ContinueSituation SituationOf(const KestrumLevelSaveData& level) {
  ContinueSituation situation;
  situation.level = level.LevelID;
  situation.front_finished = level.IsLevelFrontFinished;
  situation.level_finished = level.IsLevelFinished;
  situation.movie_finished = level.IsLevelEstimationFinished;
  if (const GlobalManager* global = GlobalManager::Instance()) {
    // The two DLC flags count only during a DLC game. In the base game both are false, whatever
    // IsFreeDlc and IsSecondDlc would answer.
    const bool dlc = GlobalManager::IsDlcGame();
    situation.free_dlc = dlc && global->IsFreeDlc();
    situation.second_dlc = dlc && global->IsSecondDlc();
    situation.finish_game_after_level5 = global->FinishGameAfterLevel5;
    situation.special_time_end_level = global->SpecialTimeEndLevelID;
    situation.ending_level_last_question = global->EndingLevelIDLastQuestion;
    situation.the_last_level = global->TheLastLevelID;
    situation.final_level = global->FinalLevelID;
  }
  return situation;
}

}  // namespace

void UIMainMenuComponent::OnClickLoadGame() {
  if (IntroGuard()) return;
  if (StartMenu && StartMenu->BtnUserLicense) StartMenu->BtnUserLicense->SetActive(false);
  StopMenuMusic();
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save || !save->GetSaveData()) return engine::LogWarning("OnClickLoadGame has no savedata");
  const KestrumLevelSaveData* level = CurrentLevelRecord();
  if (!level) return engine::LogWarning("OnClickLoadGame has no leveldata");
  const ContinueSituation situation = SituationOf(*level);
  const ContinueRoute route = DecideContinue(situation);
  GlobalManager* global = GlobalManager::Instance();
  switch (route.kind) {
    case ContinueKind::TrialRoom:
      engine::LogInfo("FirstDLC IsLevelFrontFinished False");
      return Initiate::Fade(TrialRoomSceneName);
    case ContinueKind::TrialRoomBefore:
      // The level is stored before the fade starts, the same order
      // UIMainMenuSelectLevel::_gotoLevel keeps for a base level.
      GlobalData::LastLevelID() = route.level;
      return Initiate::Fade(TrialRoomSceneName);
    case ContinueKind::GotoLevel:
      if (situation.second_dlc && !situation.front_finished) engine::LogInfo("SecondDlc IsLevelFrontFinished False");
      // A negative select means the route leaves the save's selected level alone. Since select and
      // level are separate numbers, the save may be pointed at one level while the menu goes to
      // another, and the selection has to come first.
      if (route.select >= 0) save->SelectLevel(route.select);
      if (global) global->MainMenuGotoLevel(route.level);
      return;
    case ContinueKind::MovieScene:
      // The video of another chapter may be prepared, for instance by the DLC menu: this level's comes first.
      if (GameVideoManager* videos = GameVideoManager::Instance()) videos->PrepareLevelVideo(route.level);
      if (global) global->GotoMovieScene();
      return;
  }
}

// False without a level record, so a true answer also tells the caller that CurrentLevelRecord is
// not null.
bool UIMainMenuComponent::_NeedGotoMovieScene() const {
  const KestrumLevelSaveData* level = CurrentLevelRecord();
  return level && NeedGotoMovieScene(SituationOf(*level));
}

void UIMainMenuComponent::PrepareVideoProcess() {
  engine::LogInfo("UIMainMenuComponent::PrepareVideoProcess()");
  if (!_NeedGotoMovieScene()) return engine::LogInfo("UIMainMenuComponent IsGameSaveDataInitSuccess dont need movie");
  // The record is dereferenced without a check of its own: the early return above has already
  // ruled out a null one.
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->PrepareLevelVideo(CurrentLevelRecord()->LevelID);
  engine::LogInfo("UIMainMenuComponent IsGameSaveDataInitSuccess need movie");
}

}  // namespace game
