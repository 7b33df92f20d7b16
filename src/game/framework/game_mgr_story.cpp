// The story's transport, its end, and the ways out of the level.
#include "game/framework/game_mgr.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

#include "game/framework/command_log/commands.h"
#include "game/framework/events/events.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr_steps.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/hub/save/ui_level_transition_component.h"
#include "game/save/game_save_manager.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/avatar/player.h"
#include "game/world/sound/dlc_room_music_controller.h"
#include "game/world/sound/sound_bank_loader.h"

namespace game {

namespace {

/// Every control of the object stops answering to the pointer.
void MakeNotInteractable(engine::SceneObject& object) {
  // The controls are found by a reflected field named "interactable", whatever their type. A
  // component without such a field is skipped, and a control is reached only if its type registers
  // that name.
  for (engine::Component* component : object.GetAll<engine::Component>()) {
    const engine::FieldInfo* field = component->type()->FindField("interactable");
    engine::Reader reader;
    if (field) field->Set(static_cast<engine::Object*>(component), false, reader);
  }
}

// Reads the published level manager rather than the object the method was called on. With none
// published it gives Ready, which fails the Play and Pause checks of the transport.
GameMgr::GameState StateNow() {
  const GameMgr* level = GameMgr::GetInstance();
  return level ? level->CurrentGameState() : GameMgr::GameState_Ready;
}

TimelineManager* Timelines() { return TimelineManager::GetInstance(); }

}  // namespace

using level_steps::Raise;
using level_steps::RecordTimeline;

void GameMgr::PauseGame() {
  if (StateNow() != GameState_Play) return;
  if (TimelineManager* timelines = Timelines()) timelines->Pause();
  SetCurrentGameState(GameState_Pause);
  if (UIRoot* root = UIRoot::GetInstance()) root->PauseBullets();
  // Pausing stops the music of every controller found, while ResumeGame starts only the one for
  // the avatar's room.
  for (DLCRoomMusicController* music : engine::FindComponents<DLCRoomMusicController>()) music->ToStopAmbEvent();
}

void GameMgr::ResumeGame() {
  if (StateNow() != GameState_Pause) return;
  if (TimelineManager* timelines = Timelines()) timelines->Resume();
  // Going from Pause to Play raises no start event, so the level's start is announced once by
  // StartGame and not again here.
  SetCurrentGameState(GameState_Play);
  if (UIRoot* root = UIRoot::GetInstance()) root->ResumeBullets();
  RefreshDLCBarMusic();
}

void GameMgr::FastForwardGame() {
  if (StateNow() != GameState_Play) return;
  // The listener is off for as long as the story runs fast, and StopFastForwardGame turns it on
  // again. The backward pair works the same way.
  SetListenerEnabled(false);
  if (TimelineManager* timelines = Timelines()) timelines->FastForward();
}

void GameMgr::StopFastForwardGame() {
  if (StateNow() != GameState_Play) return;
  SetListenerEnabled(true);
  if (TimelineManager* timelines = Timelines()) timelines->StopFastForward();
}

void GameMgr::FastBackwardGame() {
  if (StateNow() != GameState_Play) return;
  SetListenerEnabled(false);
  if (TimelineManager* timelines = Timelines()) timelines->FastBackward();
}

void GameMgr::StopFastBackwardGame() {
  if (StateNow() != GameState_Play) return;
  SetListenerEnabled(true);
  if (TimelineManager* timelines = Timelines()) timelines->StopFastBackward();
}

// Unlike the transport methods around it, this has no state check, so the story can also be moved
// while paused.
void GameMgr::SetTimelineProgress(double fraction) {
  if (StoryTimeline) StoryTimeline->GotoTime(fraction);
}

void GameMgr::SetListenerEnabled(bool enabled) {
  if (game::Player* avatar = Avatar()) avatar->SetListenerEnabled(enabled);
}

// Leaves the game state alone: it logs the stop and raises the ending event, and the state becomes
// Ending in OnGameEnding.
void GameMgr::OnTimelineOver(const std::string& /*name*/) {
  RecordTimeline(CommandTimeline::OperationMode::OperationMode_Stop);
  Raise(GameEvent::EVENT_ID_GAME_ENDING);
}

// The scene decides the way: the first ending does nothing here, the second and third go to the
// movie scene, and any other level shows its ending panel. Only that last way sets the Ending
// state, so only it can raise the level end event.
void GameMgr::OnGameEnding() {
  if (IsLevelEnding1()) return;
  if (IsLevelEnding2() || IsLevelEnding3()) {
    if (GlobalManager* global = GlobalManager::GetInstance()) {
      // Set before the scene change is asked for, so the flag is in place when the movie scene
      // comes.
      global->MovieBeforeCredit = true;
      global->GotoMovieScene();
    }
    return;
  }
  SetCurrentGameState(GameState_Ending);
  if (UIRoot* root = UIRoot::GetInstance(); root && root->EndingPanel) {
    engine::SetActive(root->EndingPanel.Get(), true);
    engine::SceneObject* submit = root->QuestionPanel ? root->QuestionPanel->Find("SubmitBtn") : nullptr;
    // The story is over, so the submit button in the question panel stops responding once the
    // ending panel is up.
    if (submit) MakeNotInteractable(*submit);
  }
  if (UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom()) tutorials->OnTimeLineEnding();
}

void GameMgr::RestartGame() {
  if (TimelineManager* timelines = Timelines()) timelines->Pause();
  // This check must come before the state becomes Restart, or the Ending state could no longer be
  // seen and the tutorials would be saved on each restart.
  if (StateNow() != GameState_Ending) GlobalData::ForceSaveTutorials();
  SetCurrentGameState(GameState_Restart);
  GlobalData::WriteResult();
  // Fading to the active scene's own name loads the same level again.
  Initiate::Fade(engine::Scenes().ActiveName());
}

void GameMgr::NextScene() { Initiate::Fade(engine::Scenes().ActiveBuildIndex() + 1); }

void GameMgr::EnterMainScene() {
  if (UILevelTransitionComponent* transition = engine::FindComponent<UILevelTransitionComponent>()) {
    // The scene is saved before the fade begins, while its objects are still there.
    transition->SaveScene();
  }
  Initiate::Fade(NextSceneStringName);
}

void GameMgr::GotoTransitionScene() { Initiate::Fade("TransitionTitle"); }

void GameMgr::BackTo3DScene() { Initiate::Fade(NextSceneStringName); }

// Marks the level finished and leaves it by one of three ways: straight to the next scene, to the
// trial room after the last base level, or through a glitch to the movie scene.
void GameMgr::Enter3DScene() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (save) save->LevelFinished();
  const GlobalManager* global = GlobalManager::GetInstance();
  const bool via_movie = global && global->GotoMovieSceneAfterFinishingLv;
  engine::LogInfo("enter3dcsene");
  engine::LogInfo("p1[{}] p2[{}]", via_movie ? "True" : "False", CurrentLevelID);
  if (SoundBankLoader* banks = SoundBankLoader::instance()) banks->UnLoadBank();
  if (!via_movie) {
    // Without the movie, finishing level 2 selects level 3 and also stores 3 as the last level.
    if (save) save->SelectLevel(CurrentLevelID + 1);
    GlobalData::LastLevelID() = CurrentLevelID + 1;
    Initiate::Fade(NextSceneStringName);
    return;
  }
  // The pointer needs no check here, since via_movie is true only when there is a global manager.
  // A DLC level with the same id as the last base level does not take this way.
  if (global->TheLastLevelID == CurrentLevelID && DlcVersionTag == 0) {
    GlobalData::LastLevelID() = global->EndingLevelIDLastQuestion;
    Initiate::Fade(global->TrialRoomSceneName);
    return;
  }
  // No fade is started here. IsGlitchTime makes OnFrame advance the blend, and OnGlitchOver goes
  // to the movie scene when it ends, so the mode and the zeroed time must be in place before the
  // next frame.
  CurrentGlithTime = 0;
  GlitchMode = AfterGlitch::GotoMovieScene;
  IsGlitchTime = true;
  engine::LogInfo("IsGlitchTime = true");
  if (StartUICameraGlitch()) {
    if (UIRoot* root = UIRoot::GetInstance()) root->PlaySubmitAudioEffect();
  }
}

}  // namespace game
