#include "game/framework/game_mgr.h"

#include "engine/core/log.h"
#include "engine/graph/graph.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "game/framework/command_log/commands.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/hub/save/capture_canvas.h"
#include "game/hub/save/ui_level_transition_component.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/effects/glitch_effect.h"
#include "game/scenes/effects/glitch_image_effect.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/player_move.h"
#include "game/world/rooms/room_controller.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/rooms/room_trigger.h"
#include "game/world/sound/ambient_controller.h"
#include "game/world/sound/dlc_room_music_controller.h"
#include "game/world/sound/sound_bank_loader.h"
#include "game/world/sound/sound_manager.h"

namespace game {

namespace {

constexpr float kUICameraRearm = 3;
constexpr float kHideHudDelay = 0.5f;

void Raise(const char* event) {
  if (EventManager* bus = EventManager::GetInstance()) bus->DispatchEvent(GameEvent(event));
}

void RecordTimeline(CommandTimeline::OperationMode mode) {
  if (RecordManager* log = RecordManager::GetInstance()) log->RecordCommand(CommandTimeline(mode, 0));
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) engine::SetActive(object.Get(), active);
}

/// Every control of the object stops answering to the pointer.
void MakeNotInteractable(engine::SceneObject& object) {
  for (engine::Component* component : object.GetAll<engine::Component>()) {
    const engine::FieldInfo* field = component->type()->FindField("interactable");
    engine::Reader reader;
    if (field) field->Set(static_cast<engine::Object*>(component), false, reader);
  }
}

}  // namespace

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

game::Player* GameMgr::Avatar() const { return Player ? Player->Get<game::Player>() : nullptr; }

bool GameMgr::IsLevelEnding1() const { return engine::Scenes().ActiveName() == NameOfLevelEnding1; }
bool GameMgr::IsLevelEnding2() const { return engine::Scenes().ActiveName() == NameOfLevelEnding2; }
bool GameMgr::IsLevelEnding3() const { return engine::Scenes().ActiveName() == NameOfLevelEnding3; }

bool GameMgr::IsEndingLevel() const {
  if (DlcVersionTag != 0) return false;
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && std::ranges::find(global->LstEndingLevelID, CurrentLevelID) != global->LstEndingLevelID.end();
}

void GameMgr::OnWake() { engine::Published<GameMgr>() = this; }

void GameMgr::OnEnable() {
  if (DlcVersionTag != 0) m_strVersionTag = fmt::format("_DLC{}_", DlcVersionTag);
}

void GameMgr::OnStart() {
  RegisterWithSave();
  if (StartSecondDlcStep()) return;
  SetActorsCanInteract(true);
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LevelFrontFinished();
  if (IsLevelEnding2() || IsLevelEnding3()) {
    if (GameVideoManager* videos = GameVideoManager::Instance()) videos->PrepareLogoVideoWaitMovieScene();
  }
  ApplyGameMode();
  SetCurrentGameState(GameState_Ready);
  SetCurrentLevelState(LevelState_GamePlaying);
  SetUpLevel();
  RevealLevel();
  ScheduleLevelVideo();
  GameSaveManager* save = GameSaveManager::Instance();
  if (save && save->GetSaveData()) save->SetCurrentLevelNotFinished();
  if (const KestrumGameSaveData* record = LiveSaveData()) GlobalData::LastLevelID() = record->CurrentLevelID;
  if (save) save->_saveData();
}

void GameMgr::RegisterWithSave() const {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  save->SetDlcGame(DlcVersionTag != 0);
  save->SetCurrentDlcID(DlcVersionTag);
  if (DlcVersionTag != 0) save->SetDlcLevelID(CurrentLevelID);
}

bool GameMgr::StartSecondDlcStep() {
  GlobalManager* global = GlobalManager::GetInstance();
  if (!global || !global->IsSecondDlc()) return false;
  SendToSceneGraph("FlowStatus_GameStart");
  if (GameSaveManager* save = GameSaveManager::Instance()) save->LevelFrontFinished();
  const FlowStatusLogic* step = global->GetCurrentFlowStatusLogic();
  if (!step || step->StatusType != eFlowStatusType_ForceTimeline) return false;
  SetPlayerForcePos();
  SetActive(UICameraGo, false);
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
  if (game::Player* avatar = Avatar()) avatar->DisablePlayer();
  SetActive(Player, true);
}

void GameMgr::SetUpLevel() {
  if (TimelineManager* timelines = TimelineManager::GetInstance()) timelines->InitTimelineDirectors();
  for (std::size_t i = 0; i < ActorList.size(); ++i) {
    if (Actor* actor = ActorList[i].Get()) actor->ActorIndex = static_cast<int>(i);
  }
  if (BulletDataManager* comments = BulletDataManager::Instance()) comments->ReloadData();
  if (UIRoot* root = UIRoot::GetInstance()) root->InitPanels();
  GlobalData::AddSceneTimes(engine::Scenes().ActiveName());
  if (KestrumInputManager* input = KestrumInputManager::Instance()) input->InitStatus();
  SetActive(UICameraGo, false);
}

/// The first visit of the run glitches the main camera; a later one shows the screen at once.
void GameMgr::RevealLevel() {
  if (GlobalData::GetSceneTimes(GlobalUtil::GetSceneNameByLevelID(CurrentLevelID + 1)) == 1) {
    engine::Camera* main = engine::Camera::Main();
    StartBlend(main ? &main->object() : nullptr);
    GlitchMode = AfterGlitch::HandOverToUICamera;
    return;
  }
  if (UIRoot* root = UIRoot::GetInstance()) root->SetEyesMaskActive(false);
  ShowUICamera();
}

void GameMgr::ShowUICamera() {
  if (!UICameraGo) return;
  engine::SetActive(UICameraGo.Get(), true);
  if (UIRoot* root = UIRoot::GetInstance()) root->SetCamera();
}

void GameMgr::ScheduleLevelVideo() {
  if (IsPlayingSecondDlc()) return;
  GameVideoManager* videos = GameVideoManager::Instance();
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

void GameMgr::SetCurrentGameState(GameState state) {
  if (_CurrentGameState == GameState_Ready && state == GameState_Play) Raise(GameEvent::EVENT_ID_GAME_LEVEL_START);
  if (_CurrentGameState == GameState_Play && state == GameState_Ending) Raise(GameEvent::EVENT_ID_GAME_LEVEL_END);
  _CurrentGameState = state;
}

void GameMgr::SetCurrentLevelState(LevelState state) {
  CurrentLevelState = state;
  UIRoot* root = UIRoot::GetInstance();
  switch (state) {
    case LevelState_GamePlaying:
      if (root) root->SetUIVisible(true);
      if (StoryTimeline) {
        const LocalizationManager* texts = LocalizationManager::Instance();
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
  if (!StoryTimeline) return;
  const std::string key = fmt::format("{}{}", stem, CurrentLevelID + 1);
  const LocalizationManager* texts = LocalizationManager::Instance();
  StoryTimeline->RefreshTimelineAsset(texts ? texts->GetText(key) : key);
  StoryTimeline->ToPlay({this, [this, finished](std::string name) { (this->*finished)(name); }});
}

void GameMgr::StartGame() {
  SetCurrentGameState(GameState_Play);
  if (StoryTimeline) {
    UIRoot* root = UIRoot::GetInstance();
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

namespace {
GameMgr::GameState StateNow() {
  const GameMgr* level = GameMgr::GetInstance();
  return level ? level->CurrentGameState() : GameMgr::GameState_Ready;
}
TimelineManager* Timelines() { return TimelineManager::GetInstance(); }
}  // namespace

void GameMgr::PauseGame() {
  if (StateNow() != GameState_Play) return;
  if (TimelineManager* timelines = Timelines()) timelines->Pause();
  SetCurrentGameState(GameState_Pause);
  if (UIRoot* root = UIRoot::GetInstance()) root->PauseBullets();
  for (DLCRoomMusicController* music : engine::FindComponents<DLCRoomMusicController>()) music->ToStopAmbEvent();
}

void GameMgr::ResumeGame() {
  if (StateNow() != GameState_Pause) return;
  if (TimelineManager* timelines = Timelines()) timelines->Resume();
  SetCurrentGameState(GameState_Play);
  if (UIRoot* root = UIRoot::GetInstance()) root->ResumeBullets();
  RefreshDLCBarMusic();
}

void GameMgr::FastForwardGame() {
  if (StateNow() != GameState_Play) return;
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

void GameMgr::SetTimelineProgress(double fraction) {
  if (StoryTimeline) StoryTimeline->GotoTime(fraction);
}

void GameMgr::SetListenerEnabled(bool enabled) {
  if (game::Player* avatar = Avatar()) avatar->SetListenerEnabled(enabled);
}

void GameMgr::OnTimelineOver(const std::string& /*name*/) {
  RecordTimeline(CommandTimeline::OperationMode::OperationMode_Stop);
  Raise(GameEvent::EVENT_ID_GAME_ENDING);
}

void GameMgr::OnGameEnding() {
  if (IsLevelEnding1()) return;
  if (IsLevelEnding2() || IsLevelEnding3()) {
    if (GlobalManager* global = GlobalManager::GetInstance()) {
      global->MovieBeforeCredit = true;
      global->GotoMovieScene();
    }
    return;
  }
  SetCurrentGameState(GameState_Ending);
  if (UIRoot* root = UIRoot::GetInstance(); root && root->EndingPanel) {
    engine::SetActive(root->EndingPanel.Get(), true);
    engine::SceneObject* submit = root->QuestionPanel ? root->QuestionPanel->Find("SubmitBtn") : nullptr;
    if (submit) MakeNotInteractable(*submit);
  }
  if (UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom()) tutorials->OnTimeLineEnding();
}

void GameMgr::RestartGame() {
  if (TimelineManager* timelines = Timelines()) timelines->Pause();
  if (StateNow() != GameState_Ending) GlobalData::ForceSaveTutorials();
  SetCurrentGameState(GameState_Restart);
  GlobalData::WriteResult();
  Initiate::Fade(engine::Scenes().ActiveName());
}

void GameMgr::NextScene() { Initiate::Fade(engine::Scenes().ActiveBuildIndex() + 1); }

void GameMgr::EnterMainScene() {
  if (UILevelTransitionComponent* transition = engine::FindComponent<UILevelTransitionComponent>()) {
    transition->SaveScene();
  }
  Initiate::Fade(NextSceneStringName);
}

void GameMgr::GotoTransitionScene() { Initiate::Fade("TransitionTitle"); }

void GameMgr::BackTo3DScene() { Initiate::Fade(NextSceneStringName); }

void GameMgr::Enter3DScene() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (save) save->LevelFinished();
  const GlobalManager* global = GlobalManager::GetInstance();
  const bool via_movie = global && global->GotoMovieSceneAfterFinishingLv;
  engine::LogInfo("enter3dcsene");
  engine::LogInfo("p1[{}] p2[{}]", via_movie ? "True" : "False", CurrentLevelID);
  if (SoundBankLoader* banks = SoundBankLoader::instance()) banks->UnLoadBank();
  if (!via_movie) {
    if (save) save->SelectLevel(CurrentLevelID + 1);
    GlobalData::LastLevelID() = CurrentLevelID + 1;
    Initiate::Fade(NextSceneStringName);
    return;
  }
  if (global->TheLastLevelID == CurrentLevelID && DlcVersionTag == 0) {
    GlobalData::LastLevelID() = global->EndingLevelIDLastQuestion;
    Initiate::Fade(global->TrialRoomSceneName);
    return;
  }
  CurrentGlithTime = 0;
  GlitchMode = AfterGlitch::GotoMovieScene;
  IsGlitchTime = true;
  engine::LogInfo("IsGlitchTime = true");
  if (StartUICameraGlitch()) {
    if (UIRoot* root = UIRoot::GetInstance()) root->PlaySubmitAudioEffect();
  }
}

bool GameMgr::StartUICameraGlitch() {
  UICameraEffect* effect = UICameraGo ? UICameraGo->Get<UICameraEffect>() : nullptr;
  if (effect) effect->StartGlitchEffect();
  return effect != nullptr;
}

void GameMgr::PlayPostTimeline() {
  if (UIRoot* root = UIRoot::GetInstance()) {
    root->OnCloseConfirmPanel();
    root->OnCloseResultPanel();
  }
  DoGlitchEffect();
}

namespace {
GlitchEffect* MainCameraGlitch() {
  engine::Camera* main = engine::Camera::Main();
  return main ? main->Get<GlitchEffect>() : nullptr;
}
}  // namespace

void GameMgr::DoGlitchEffect() {
  GlitchEffect* glitch = MainCameraGlitch();
  if (!glitch) return;
  glitch->SetEnabled(true);
  glitch->StartGlitch({this, &GameMgr::OnFinsishGlitchEffect});
}

void GameMgr::StopGlitchEffect() {
  if (GlitchEffect* glitch = MainCameraGlitch()) glitch->SetEnabled(false);
}

void GameMgr::OnFinsishGlitchEffect() {
  if (CurrentLevelState == LevelState_PreGame) {
    SetCurrentLevelState(LevelState_GamePlaying);
  } else if (CurrentLevelState == LevelState_GamePlaying) {
    SetCurrentLevelState(LevelState_PostGame);
  } else {
    return;
  }
  StopGlitchEffect();
}

void GameMgr::PlayPreLevelTimelineComplete(const std::string& /*name*/) { DoGlitchEffect(); }

void GameMgr::PlayPostLevelTimelineComplete(const std::string& /*name*/) {
  if (CurrentLevelID == 0) {
    Initiate::Fade(GlobalUtil::GetSceneNameByLevelID(2));
  } else if (CurrentLevelID == 1) {
    if (CaptureCanvas* canvas = engine::FindComponent<CaptureCanvas>()) canvas->TakeScreenShot();
    Enter3DScene();
  }
}

void GameMgr::OnFrame() {
  timer += engine::DeltaTime();
  if (timer > kUICameraRearm) {
    ShowUICamera();
    timer = 0;
  }
  if (!IsGlitchTime) return;
  engine::LogInfo(" IsGlitchTime processing ");
  if (AdvanceBlend()) OnGlitchOver();
  CurrentGlithTime += engine::DeltaTime();
}

void GameMgr::OnGlitchOver() {
  switch (GlitchMode) {
    case AfterGlitch::GotoMovieScene:
      if (GlobalManager* global = GlobalManager::GetInstance()) global->GotoMovieScene();
      break;
    case AfterGlitch::HandOverToUICamera:
      engine::LogInfo(" IsGlitchTime 1 ");
      if (UICameraGo) {
        ShowUICamera();
        StartUICameraGlitch();
      }
      break;
    default:
      engine::LogInfo(" IsGlitchTime else ");
  }
}

Actor* GameMgr::FindNearestActor() const {
  const game::Player* avatar = Avatar();
  if (!avatar) return nullptr;
  Actor* nearest = nullptr;
  double best = 1e12;
  const engine::Vec3 here = Player->Position();
  for (const engine::Ref<Actor>& entry : ActorList) {
    Actor* actor = entry.Get();
    if (!actor || actor->CurrentRoomIndex != avatar->GetPlayerRoomIndex()) continue;
    const double distance = glm::distance(actor->object().Position(), here);
    if (distance < best) {
      best = distance;
      nearest = actor;
    }
  }
  return nearest;
}

void GameMgr::SetActorsCanInteract(bool value) {
  for (const engine::Ref<Actor>& actor : ActorList) {
    if (actor) actor->CanInteract = value;
  }
}

void GameMgr::SetActorsVisible(bool visible) {
  for (const engine::Ref<Actor>& actor : ActorList) {
    if (actor) engine::SetActive(&actor->object(), visible);
  }
}

void GameMgr::SetRoomEnabled(bool enabled) {
  RoomManager* rooms = RoomManager::GetInstance();
  if (!rooms) return;
  for (const engine::Ref<RoomController>& room : rooms->RoomList) {
    if (!room) continue;
    SetActive(room->RoomMapGo, !enabled);
    engine::SetActive(&room->object(), enabled);
  }
}

void GameMgr::ClearHighLight() {
  for (const engine::Ref<Actor>& actor : ActorList) {
    if (actor) actor->SetHighLight(false);
  }
}

void GameMgr::SetPlayerForcePos() {
  if (!Player) return;
  engine::SetActive(Player.Get(), true);
  game::Player* avatar = Avatar();
  const engine::SceneObject* mark = engine::FindObject("ForceTimelinePlayerPos");
  if (avatar && mark) {
    PlayerMove* move = Player->Get<PlayerMove>();
    if (move) move->SetEnabled(false);
    if (engine::NavAgent* agent = Player->Get<engine::NavAgent>()) {
      agent->ResetPath();
      agent->SetEnabled(false);
    }
    Player->SetPosition(mark->Position());
    if (move) move->SetStopAnim();
  }
  if (avatar) avatar->CanMove = false;
}

void GameMgr::HideHudUIs() {
  if (UIRoot* root = UIRoot::GetInstance()) {
    SetActive(root->TopBar, false);
    SetActive(root->QuestionPanel, false);
    SetActive(root->NamePadPanel, false);
    SetActive(root->PlayPanel, false);
  }
  SetActive(UICameraGo, true);
}

engine::Routine GameMgr::DelayToInvokeDo(engine::Callback<> action, float seconds) {
  co_await engine::Seconds(seconds);
  action();
}

void GameMgr::OnDisable() {
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->ActionTrialRoomUnload = {};
}

void GameMgr::OnDestroy() {
  if (GlobalManager* global = GlobalManager::GetInstance()) global->StopAllSound();
  if (SoundManager* sound = SoundManager::Instance()) sound->CurrentAmbientFlag.clear();
}

}  // namespace game
