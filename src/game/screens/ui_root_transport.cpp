/*
 * Carries the player's transport commands from the screen to the level, and handles scene changes
 * and interface sounds. The OnClick handlers for play, pause, resume, restart and winding first
 * ask ClickableLevel whether controls are allowed, then call the plain On functions, which command
 * the level without that test. The OnPress functions for play, pause, resume and restart go to the
 * play panel's controller instead. Leaving a level runs through OnEnter3DScene, where the DLC
 * being played decides what follows.
 */
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/question_panel_controller.h"
#include "game/save/dlc_catalogue.h"
#include "game/save/dlc_total_info.h"
#include "game/save/game_save_data.h"
#include "game/save/game_save_manager.h"
#include "game/screens/panels/ending_panel_controller.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"
#include "game/world/rooms/room_manager.h"

namespace game {

namespace {

/// Whether the level lets the player use its controls now; logs why not when asked to.
GameMgr* ClickableLevel(bool explain = false) {
  // Null stands for both a missing level and locked controls, so callers need a single test.
  GameMgr* level = GameMgr::GetInstance();
  if (!level) {
    if (explain) engine::LogInfo("GameMgr.GetInstance is false");
    return nullptr;
  }
  if (!level->CanClickUI) {
    if (explain) engine::LogInfo("GameMgr.GetInstance.CanClickUI is false");
    return nullptr;
  }
  return level;
}

void CloseDoors() {
  if (RoomManager* rooms = RoomManager::GetInstance()) rooms->MakeDoorsClosed();
}

}  // namespace

void UIRoot::OnStartGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->StartGame();
}

void UIRoot::OnPauseGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->PauseGame();
}

void UIRoot::OnResumeGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->ResumeGame();
}

// Restarts the level and then hides the result and answer panels, which may still be open from the
// finished run. The hiding happens even without a level.
void UIRoot::OnRestartGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->RestartGame();
  engine::SetActive(ResultPanel.Get(), false);
  engine::SetActive(AnswerPanel.Get(), false);
  // The scene is being loaded again; a second press would load it twice.
  if (EndingPanel && EndingPanel->IsActiveSelf() && epc && epc->RestartBtn) epc->RestartBtn->SetInteractable(false);
}

void UIRoot::OnFastForwardGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->FastForwardGame();
  // Doors are closed whenever winding starts, in either direction; the matching stop functions
  // leave them alone.
  CloseDoors();
}

void UIRoot::OnStopFastForwardGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->StopFastForwardGame();
}

void UIRoot::OnFastBackwardGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->FastBackwardGame();
  CloseDoors();
}

void UIRoot::OnStopFastBackwardGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->StopFastBackwardGame();
}

void UIRoot::OnClickPlay() {
  if (!ClickableLevel()) return;
  // The bar is made usable only once the click has been accepted, just before the game starts.
  if (TimeProgress) TimeProgress->SetInteractable(true);
  OnStartGame();
}

// Starts the game like OnClickPlay, but logs the reason when controls are locked and leaves the
// progress bar's state unchanged.
void UIRoot::ClickPlayNoBtnSound() {
  if (ClickableLevel(true)) OnStartGame();
}

void UIRoot::OnClickPause() {
  if (ClickableLevel()) OnPauseGame();
}

void UIRoot::OnClickResume() {
  if (ClickableLevel()) OnResumeGame();
}

void UIRoot::OnClickRestart() {
  if (!ClickableLevel()) return;
  // The restart runs on the root that GetInstance returns, which need not be this object; without
  // one nothing happens.
  if (UIRoot* root = GetInstance()) root->OnRestartGame();
}

void UIRoot::OnClickFastForward() {
  if (ClickableLevel()) OnFastForwardGame();
}

void UIRoot::OnClickFastBackward() {
  if (ClickableLevel()) OnFastBackwardGame();
}

// No test for locked controls here, so winding that is under way can still be stopped after the
// controls are locked.
void UIRoot::OnClickStopFastForward() { OnStopFastForwardGame(); }

void UIRoot::OnPressPlay() {
  if (PlayPanelController* panel = Transport()) panel->OnClickPlay();
}

void UIRoot::OnPressRestart() {
  if (PlayPanelController* panel = Transport()) panel->OnClickRestart();
}

void UIRoot::OnPressPause() {
  if (PlayPanelController* panel = Transport()) panel->OnClickPause();
}

void UIRoot::OnPressResume() {
  if (PlayPanelController* panel = Transport()) panel->OnClickResume();
}

// Speaks to the level directly, not through the play panel, and unlike OnFastForwardGame it
// doesn't touch the doors.
void UIRoot::OnPressFastForward() {
  if (GameMgr* level = GameMgr::GetInstance()) level->FastForwardGame();
}

void UIRoot::OnPressFastBackward() {
  if (GameMgr* level = GameMgr::GetInstance()) level->FastBackwardGame();
}

// Asks the play panel's controller for the button's state; without a controller the answer is
// false. The resume, pause and restart queries below work alike.
bool UIRoot::IsPlayBtnEnable() const {
  const PlayPanelController* panel = Transport();
  return panel && panel->IsPlayBtnEnable();
}

bool UIRoot::IsResumeBtnEnable() const {
  const PlayPanelController* panel = Transport();
  return panel && panel->IsResumeBtnEnable();
}

bool UIRoot::IsPauseBtnEnable() const {
  const PlayPanelController* panel = Transport();
  return panel && panel->IsPauseBtnEnable();
}

bool UIRoot::IsRestartBtnEnable() const {
  const PlayPanelController* panel = Transport();
  return panel && panel->IsRestartBtnEnable();
}

bool UIRoot::IsSubmitBtnEnable() const {
  const auto* questions = QuestionPanel ? QuestionPanel->Get<QuestionPanelController>() : nullptr;
  return questions && questions->IsSubmitBtnEnable();
}

// Winding has no button state to ask for, so it counts as enabled whenever the play panel's
// controller can be found.
bool UIRoot::IsFastForwardBtnEnable() const { return Transport() != nullptr; }

bool UIRoot::IsFastBackwardBtnEnable() const { return Transport() != nullptr; }

void UIRoot::PlayPlayerPanelUIAnimations() {
  if (PlayPanelController* panel = Transport()) panel->PlayUIAnimations();
}

// Matches the game's state to what the input now moves. Question and name pad pause the game, and
// the player target shows the name pad and resumes it. Other targets only show the name pad and
// leave the game's state as it is.
void UIRoot::UpdateMoveMode() {
  const KestrumInputManager* input_manager = KestrumInputManager::Instance();
  GameMgr* level = GameMgr::GetInstance();
  if (!input_manager) return;
  switch (input_manager->CurrentMoveTarget) {
    case KestrumInputManager::MoveTarget_Question:
    case KestrumInputManager::MoveTarget_NamePad:
      if (level) level->PauseGame();
      break;
    case KestrumInputManager::MoveTarget_Player:
      engine::SetActive(NamePadPanel.Get(), true);
      if (level) level->ResumeGame();
      break;
    default:
      engine::SetActive(NamePadPanel.Get(), true);
  }
}

void UIRoot::OnLoadGameScene() { Initiate::Fade("proto", engine::kBlack, 2); }

void UIRoot::OnLoadNextScene() {
  if (GameMgr* level = GameMgr::GetInstance()) level->NextScene();
}

void UIRoot::OnEnterMainScene() {
  if (GameMgr* level = GameMgr::GetInstance()) level->EnterMainScene();
}

// Ends a level. The level-finished event goes out once on every path, but what follows depends on
// the DLC. The base game enters the 3D scene. The free DLC does so too, unless its first level
// still has to lead into the second. The second DLC reports success to the scene graph and stays
// out of the 3D scene.
void UIRoot::OnEnter3DScene() {
  GameMgr* level = GameMgr::GetInstance();
  bool leaves = true;
  if (GlobalManager::IsDlcGame()) {
    const GlobalManager* global = GlobalManager::Instance();
    const GameSaveManager* save = GameSaveManager::Instance();
    const std::uint32_t dlc = save ? save->GetCurrentDlcID() : 0;
    KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
    if (global && global->DLCInfoIns.IsFreeDlc(dlc)) {
      // Finishing the free DLC's second level (ID 1) is recorded in the save data before the scene
      // is left.
      if (level && level->CurrentLevelID == 1 && record) record->GetDlcInfo()->SetFDLv2Finish();
      if (level && level->CurrentLevelID == 0 && record && record->GetDlcInfo()->NeedPlayForceTimeLine()) {
        // The first level fades straight to the second level's scene, so the 3D scene must not be
        // entered as well.
        leaves = false;
        const KestrumDLCData* data = global->DLCInfoIns.GetDlcData(dlc);
        if (const KestrumDlcLevelData* next = data ? data->GetDlcLevelData(1) : nullptr) {
          Initiate::Fade(next->TagLevelSceneName, engine::kBlack, 2);
        }
      }
    } else if (global && global->DLCInfoIns.IsSecondDlc(dlc)) {
      SendToSceneGraph("FlowStatus_AnswerSuccess");
      Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_LEVEL_FINISHED));
      // Returns here because the shared ending below would send the finished event a second time
      // and enter the 3D scene.
      return;
    }
  }
  Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_LEVEL_FINISHED));
  if (leaves && level) level->Enter3DScene();
}

void UIRoot::OnPlayPostTimeline() {
  if (GameMgr* level = GameMgr::GetInstance()) level->PlayPostTimeline();
}

void UIRoot::OnBackTo3DScene() {
  if (GameMgr* level = GameMgr::GetInstance()) level->BackTo3DScene();
}

void UIRoot::GotoTransitionScene() {
  if (GameMgr* level = GameMgr::GetInstance()) level->GotoTransitionScene();
}

// Posts the sound event for a type on this object. The table is indexed by the type's number, so
// its order has to match UISoundType: number 2 picks UISoundErase. A new type needs its entry at
// the same place.
void UIRoot::PlayUISound(UISoundType sound_type) {
  const std::string* sounds[] = {&UISoundTrigger, &UISoundConfirm,   &UISoundErase,
                                 &UISoundSubtle,  &UISoundPaperFlip, &UISoundPaperTear};
  const int index = static_cast<int>(sound_type);
  // The range is tested before the table is read. A number outside it, or a sound with no event
  // name set, plays nothing.
  if (index < 0 || index >= static_cast<int>(std::size(sounds)) || sounds[index]->empty()) return;
  engine::Audio::Get().PostEvent(*sounds[index], &object());
}

void UIRoot::PlaySubmitAudioEffect() {
  GlobalManager* global = GlobalManager::Instance();
  // Posted on the global manager's object and not on this one, so the sound isn't tied to the
  // screen's own object.
  if (global && !SubmitCorrectEvt.empty()) engine::Audio::Get().PostEvent(SubmitCorrectEvt, &global->object());
}

}  // namespace game
