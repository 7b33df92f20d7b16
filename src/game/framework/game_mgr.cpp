/*
 * Brings a level up, holds its game state and lets go of it at the end. OnStart tells the save
 * which level this is, then either hands over to a forced story step of the second DLC or sets
 * mode, states, panels and camera, arranges the video and writes the save. The order counts:
 * SetUpLevel adds to the scene's visit count and RevealLevel reads a count to choose between a
 * glitch and a plain reveal. StartGame later moves the state to Play, and the transport methods
 * test that state before they act.
 */
#include "game/framework/game_mgr.h"

#include "engine/core/log.h"
#include "engine/graph/graph.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"

#include "game/framework/command_log/commands.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/game_mgr_steps.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/input/kestrum_input_manager.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/ui_root.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_trigger.h"
#include "game/world/sound/ambient_controller.h"
#include "game/world/sound/dlc_room_music_controller.h"
#include "game/world/sound/sound_manager.h"

namespace game {

namespace level_steps {

void Raise(const char* event) {
  if (EventManager* bus = EventManager::GetInstance()) bus->DispatchEvent(GameEvent(event));
}

// The second argument is 0 for each entry, so the mode alone tells a start from a stop.
void RecordTimeline(CommandTimeline::OperationMode mode) {
  if (RecordManager* log = RecordManager::GetInstance()) log->RecordCommand(CommandTimeline(mode, 0));
}

}  // namespace level_steps

namespace {

// Seconds between the start of a forced story step and the hiding of the HUD.
constexpr float kHideHudDelay = 0.5f;

}  // namespace

using engine::SetActive;
using level_steps::Raise;
using level_steps::RecordTimeline;

// The names are string keys, so renaming a member in C++ leaves its key as it was.
// CurrentGameState is a property rather than a field because a write must pass through the setter,
// which raises the level's start and end events.
void GameMgr::Describe(engine::Type<GameMgr>& type) {
  type.Base<GlitchBlend>()
      .StartRank(kStartRank)
      .Field("QuestionCount", &GameMgr::QuestionCount)
      .Field("ActorList", &GameMgr::ActorList)
      .Field("AmbientList", &GameMgr::AmbientList)
      .Field("CurrentGameMode", &GameMgr::CurrentGameMode)
      .Field("Player", &GameMgr::Player)
      .Field("StoryTimeline", &GameMgr::StoryTimeline)
      .Field("TimelineSuffixName", &GameMgr::TimelineSuffixName)
      .Field("UICameraGo", &GameMgr::UICameraGo)
      .Field("CanClickUI", &GameMgr::CanClickUI)
      .Field("NextSceneStringName", &GameMgr::NextSceneStringName)
      .Field("CurrentLevelID", &GameMgr::CurrentLevelID)
      .Field("DlcVersionTag", &GameMgr::DlcVersionTag)
      .Field("NameOfLevelEnding1", &GameMgr::NameOfLevelEnding1)
      .Field("NameOfLevelEnding2", &GameMgr::NameOfLevelEnding2)
      .Field("NameOfLevelEnding3", &GameMgr::NameOfLevelEnding3)
      .Field("StrEndingLevelBtnText", &GameMgr::StrEndingLevelBtnText)
      .Property("CurrentGameState", &GameMgr::CurrentGameState, &GameMgr::SetCurrentGameState)
      .Method("StartGame", &GameMgr::StartGame)
      .Method("PauseGame", &GameMgr::PauseGame)
      .Method("ResumeGame", &GameMgr::ResumeGame)
      .Method("FastForwardGame", &GameMgr::FastForwardGame)
      .Method("StopFastForwardGame", &GameMgr::StopFastForwardGame)
      .Method("FastBackwardGame", &GameMgr::FastBackwardGame)
      .Method("StopFastBackwardGame", &GameMgr::StopFastBackwardGame)
      .Method("SetTimelineProgress", &GameMgr::SetTimelineProgress)
      .Method("OnTimelineOver", &GameMgr::OnTimelineOver)
      .Method("OnGameEnding", &GameMgr::OnGameEnding)
      .Method("RestartGame", &GameMgr::RestartGame)
      .Method("NextScene", &GameMgr::NextScene)
      .Method("EnterMainScene", &GameMgr::EnterMainScene)
      .Method("GotoTransitionScene", &GameMgr::GotoTransitionScene)
      .Method("BackTo3DScene", &GameMgr::BackTo3DScene)
      .Method("Enter3DScene", &GameMgr::Enter3DScene)
      .Method("PlayPostTimeline", &GameMgr::PlayPostTimeline)
      .Method("SetPlayerForcePos", &GameMgr::SetPlayerForcePos)
      .Method("SetActorsCanInteract", &GameMgr::SetActorsCanInteract);
}

// Inside the class, Player names the scene object, so the component type has to be written
// game::Player.
game::Player* GameMgr::Avatar() const { return Player ? Player->Get<game::Player>() : nullptr; }

// These three checks compare the active scene's name with names held as fields, while
// IsEndingLevel goes by the level id.
bool GameMgr::IsLevelEnding1() const { return engine::Scenes().ActiveName() == NameOfLevelEnding1; }
bool GameMgr::IsLevelEnding2() const { return engine::Scenes().ActiveName() == NameOfLevelEnding2; }
bool GameMgr::IsLevelEnding3() const { return engine::Scenes().ActiveName() == NameOfLevelEnding3; }

// A DLC level answers false before the list is read, so a DLC level whose id also stands in
// LstEndingLevelID does not count as an ending.
bool GameMgr::IsEndingLevel() const {
  if (DlcVersionTag != 0) return false;
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && std::ranges::find(global->LstEndingLevelID, CurrentLevelID) != global->LstEndingLevelID.end();
}

// GetInstance returns this pointer, and LevelIsPlaying reads the game state through it.
void GameMgr::OnWake() { engine::Published<GameMgr>() = this; }

// An id of 12 gives "_DLC12_"; for 0 the tag is left as it is, which is empty from construction.
void GameMgr::OnEnable() {
  if (DlcVersionTag != 0) m_strVersionTag = fmt::format("_DLC{}_", DlcVersionTag);
}

void GameMgr::OnStart() {
  RegisterWithSave();
  // When the forced step takes over, nothing below runs: no panels are set up, no video is
  // prepared and no save is written here. The game state stays at its initial Ready.
  if (StartSecondDlcStep()) return;
  SetActorsCanInteract(true);
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LevelFrontFinished();
  if (IsLevelEnding2() || IsLevelEnding3()) {
    if (GameVideoManager* videos = GameVideoManager::Instance()) videos->PrepareLogoVideoWaitMovieScene();
  }
  ApplyGameMode();
  SetCurrentGameState(GameState_Ready);
  // This picks the story's localized asset, and SetUpLevel initialises the timeline directors
  // after it.
  SetCurrentLevelState(LevelState_GamePlaying);
  SetUpLevel();
  RevealLevel();
  ScheduleLevelVideo();
  GameSaveManager* save = GameSaveManager::Instance();
  // The mark needs save data to exist. The save is written as the last step, so it comes after
  // this change.
  if (save && save->GetSaveData()) save->SetCurrentLevelNotFinished();
  if (const KestrumGameSaveData* record = LiveSaveData()) GlobalData::LastLevelID() = record->CurrentLevelID;
  if (save) save->_saveData();
}

// A base level still sends false and 0 for the DLC flag and id; only the DLC level id is held
// back.
void GameMgr::RegisterWithSave() const {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  save->SetDlcGame(DlcVersionTag != 0);
  save->SetCurrentDlcID(DlcVersionTag);
  if (DlcVersionTag != 0) save->SetDlcLevelID(CurrentLevelID);
}

// True only for a forced timeline step. A second-DLC level at another step returns false too, but
// by then the scene graph message is sent and LevelFrontFinished has been called, and OnStart goes
// on with the full start.
bool GameMgr::StartSecondDlcStep() {
  GlobalManager* global = GlobalManager::GetInstance();
  if (!global || !global->IsSecondDlc()) return false;
  SendToSceneGraph("FlowStatus_GameStart");
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LevelFrontFinished();
  const FlowStatusLogic* step = global->GetCurrentFlowStatusLogic();
  if (!step || step->StatusType != eFlowStatusType_ForceTimeline) return false;
  SetPlayerForcePos();
  SetActive(UICameraGo, false);
  // The UI camera was switched off just above; HideHudUIs turns it on again after the delay, once
  // the HUD panels are hidden.
  StartRoutine(DelayToInvokeDo({this, &GameMgr::HideHudUIs}, kHideHudDelay));
  SetActorsCanInteract(false);
  return true;
}

void GameMgr::ApplyGameMode() {
  if (CurrentGameMode != GameMode_Play) {
    if (UIRoot* root = UIRoot::GetInstance()) {
      SetActive(root->PlayPanel, false);
      SetActive(root->EditorPanel, true);
    }
    SetActive(Player, false);
    return;
  }
  // DisablePlayer is called before the object is switched on, so it has already run when the
  // avatar appears.
  if (game::Player* avatar = Avatar()) avatar->DisablePlayer();
  SetActive(Player, true);
}

void GameMgr::SetUpLevel() {
  if (TimelineManager* timelines = TimelineManager::GetInstance()) timelines->InitTimelineDirectors();
  // The index is the place in the list, and an empty entry still uses up its number: with actor,
  // empty, actor the two get 0 and 2. NameUIList is matched to actors by the same index.
  for (std::size_t i = 0; i < ActorList.size(); ++i) {
    if (Actor* actor = ActorList[i].Get()) actor->ActorIndex = static_cast<int>(i);
  }
  if (BulletDataManager* comments = BulletDataManager::Instance()) comments->ReloadData();
  if (UIRoot* root = UIRoot::GetInstance()) root->InitPanels();
  GlobalData::AddSceneTimes(engine::Scenes().ActiveName());
  if (KestrumInputManager* input = KestrumInputManager::Instance()) input->InitStatus();
  // The UI camera stays off until RevealLevel shows it, at once or after the glitch.
  SetActive(UICameraGo, false);
}

/// The first visit of the run glitches the main camera; a later one shows the screen at once.
void GameMgr::RevealLevel() {
  // Scene names are looked up with the id plus one, so level 0 asks for number 1. SetUpLevel has
  // already counted this visit under the active scene's name, so where the two names agree the
  // first visit reads 1, not 0.
  if (GlobalData::GetSceneTimes(GlobalUtil::GetSceneNameByLevelID(CurrentLevelID + 1)) == 1) {
    engine::Camera* main = engine::Camera::Main();
    StartBlend(main ? &main->object() : nullptr);
    // OnGlitchOver reads this when the blend is done and then shows the UI camera.
    GlitchMode = AfterGlitch::HandOverToUICamera;
    return;
  }
  if (UIRoot* root = UIRoot::GetInstance()) root->SetEyesMaskActive(false);
  ShowUICamera();
}

// OnFrame repeats this call at intervals, so it has to stay harmless when the camera is already
// on.
void GameMgr::ShowUICamera() {
  if (!UICameraGo) return;
  engine::SetActive(UICameraGo.Get(), true);
  if (UIRoot* root = UIRoot::GetInstance()) root->SetCamera();
}

void GameMgr::ScheduleLevelVideo() {
  if (IsPlayingSecondDlc()) return;
  GameVideoManager* videos = GameVideoManager::Instance();
  // While the trial room is still loaded the preparation is left as a callback on the video
  // manager. It points at this object, which is why OnDisable clears it.
  if (videos && videos->TrialRoomLoaded) {
    engine::LogInfo("########## gamemgr prepare video");
    videos->ActionTrialRoomUnload = {this, &GameMgr::ActionPrepareLevel};
    return;
  }
  ActionPrepareLevel();
}

void GameMgr::ActionPrepareLevel() {
  engine::LogInfo("########## gamemgr prepare video");
  if (GameVideoManager* videos = GameVideoManager::Instance()) {
    videos->ShowVideo(true);
    videos->PrepareLevelVideo(CurrentLevelID);
  }
}

// The old state is compared before the new one is stored, so a listener called during the dispatch
// still reads the old one. Only the exact steps raise events: Ready to Play raises the start, Play
// to Ending the end. Pause to Play raises nothing, so resuming does not count as a second start.
void GameMgr::SetCurrentGameState(GameState state) {
  if (_CurrentGameState == GameState_Ready && state == GameState_Play) Raise(GameEvent::EVENT_ID_GAME_LEVEL_START);
  if (_CurrentGameState == GameState_Play && state == GameState_Ending) Raise(GameEvent::EVENT_ID_GAME_LEVEL_END);
  _CurrentGameState = state;
}

// Applies what a level state shows and plays. The two side stories hide the UI and the rooms, and
// their completion callbacks carry the level on. PreGame hides the actors as well, while PostGame
// leaves them as they were.
void GameMgr::SetCurrentLevelState(LevelState state) {
  CurrentLevelState = state;
  UIRoot* root = UIRoot::GetInstance();
  switch (state) {
    case LevelState_GamePlaying:
      if (root) root->SetUIVisible(true);
      if (StoryTimeline) {
        const LocalizationManager* texts = LocalizationManager::Instance();
        // Without a localization manager the key itself serves as the asset name.
        StoryTimeline->RefreshTimelineAsset(texts ? texts->GetText(TimelineSuffixName) : TimelineSuffixName);
      }
      SetActorsVisible(true);
      SetRoomEnabled(true);
      break;
    case LevelState_PreGame:
      if (root) root->SetUIVisible(false);
      PlaySideStory(PRE_LEVEL_TIMELINE_STR, &GameMgr::PlayPreLevelTimelineComplete);
      SetActorsVisible(false);
      SetRoomEnabled(false);
      break;
    case LevelState_PostGame:
      if (root) root->SetUIVisible(false);
      PlaySideStory(POST_LEVEL_TIMELINE_STR, &GameMgr::PlayPostLevelTimelineComplete);
      SetRoomEnabled(false);
      break;
  }
}

/// The pre-story and post-story play on the story timeline itself, out of the transport's reach.
void GameMgr::PlaySideStory(std::string_view stem, void (GameMgr::*finished)(const std::string&)) {
  // With no story timeline nothing plays and the finished callback is not called.
  if (!StoryTimeline) return;
  // Keys count levels from one: the pre-story of level 0 is "PreStory1" and the post-story of
  // level 1 is "PostStory2".
  const std::string key = fmt::format("{}{}", stem, CurrentLevelID + 1);
  StoryTimeline->RefreshTimelineAsset(LocalizedOrKey(key));
  StoryTimeline->ToPlay({this, [this, finished](std::string name) { (this->*finished)(name); }});
}

void GameMgr::StartGame() {
  SetCurrentGameState(GameState_Play);
  if (StoryTimeline) {
    UIRoot* root = UIRoot::GetInstance();
    // The slider is read before the timeline starts, so the value is the one it held before
    // playback. A value of 0.25 then leads to GotoTime(0.25), while 0 needs no jump because play
    // starts without one.
    const double fraction = root && root->TimeProgress ? root->TimeProgress->GetValue() : 0;
    if (TimelineManager* timelines = TimelineManager::GetInstance()) {
      timelines->PlayTimeline(StoryTimeline.Get(), {this, &GameMgr::OnTimelineOver});
    }
    if (fraction != 0) StoryTimeline->GotoTime(fraction);
    if (root) root->SetTotalTime(StoryTimeline->GetTotalTime());
    RecordTimeline(CommandTimeline::OperationMode::OperationMode_Start);
  }
  SendToSceneGraph("StartGame");
  RefreshDLCBarMusic();
}

// Starts the music of the first controller whose trigger has the avatar's room index, then stops
// looking. A controller without a trigger is passed over.
void GameMgr::RefreshDLCBarMusic() {
  const game::Player* avatar = Avatar();
  if (!avatar) return;
  for (DLCRoomMusicController* music : engine::FindComponents<DLCRoomMusicController>()) {
    const RoomTrigger* trigger = music->Get<RoomTrigger>();
    if (trigger && trigger->RoomIndex == avatar->CurrentRoomIndex) {
      music->PlayAmbEvent();
      return;
    }
  }
}

// Both arguments are taken by value because the routine outlives the call that made it; references
// could dangle by the time the wait is over.
engine::Routine GameMgr::DelayToInvokeDo(engine::Callback<> action, float seconds) {
  co_await engine::Seconds(seconds);
  action();
}

// Drops the callback ScheduleLevelVideo may have left, so the video manager cannot call into a
// level that is gone.
void GameMgr::OnDisable() {
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->ActionTrialRoomUnload = {};
}

void GameMgr::OnDestroy() {
  if (GlobalManager* global = GlobalManager::GetInstance()) global->StopAllSound();
  if (SoundManager* sound = SoundManager::Instance()) sound->CurrentAmbientFlag.clear();
}

// Also false when no level manager is published, so callers outside a level need no check of their
// own.
bool LevelIsPlaying() {
  const GameMgr* level = GameMgr::GetInstance();
  return level && level->CurrentGameState() == GameMgr::GameState_Play;
}

}  // namespace game
