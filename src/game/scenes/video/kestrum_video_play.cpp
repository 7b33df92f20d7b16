#include "game/scenes/video/kestrum_video_play.h"

#include "engine/ui/image.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/scenes/video/movie_estimation.h"
#include "game/scenes/video/movie_player.h"

namespace game {

namespace {
constexpr float kPreparingWait = 5;

MovieEstimationCanvas* SkipCanvas() { return engine::FindComponent<MovieEstimationCanvas>(); }
}  // namespace

void KestrumVideoPlay::Describe(engine::Type<KestrumVideoPlay>& type) {
  type.Field("DebugVideoPlay", &KestrumVideoPlay::DebugVideoPlay)
      .Method("OverVideo", &KestrumVideoPlay::OverVideo)
      .Method("CleanVideoInfo", &KestrumVideoPlay::CleanVideoInfo)
      .Method("VideoKeyUpEscape", &KestrumVideoPlay::VideoKeyUpEscape);
}

void KestrumVideoPlay::OnStart() { RegisterResumeWithMenu(); }

void KestrumVideoPlay::OnFrame() {
  if (!DebugVideoPlay) return;
  DebugVideoPlay = false;
  OverVideo();
}

MoviePlayer* KestrumVideoPlay::movie_player() {
  if (!m_moviePlayer) m_moviePlayer = Get<MoviePlayer>();
  return m_moviePlayer.Get();
}

void KestrumVideoPlay::RegisterResumeWithMenu() {
  if (UIMainMenuComponent* menu = engine::FindComponent<UIMainMenuComponent>(); menu && GameVideoManager::Instance())
    menu->RegisteResumeGameAction({GameVideoManager::Instance(), &GameVideoManager::ResumeVideoPlay});
}

void KestrumVideoPlay::PrepareVideoByUrl(const std::string& strUrl) {
  engine::LogInfo("KestrumVideoPlay::PrepareVideoByUrl() video strUrl = {}", strUrl);
  m_bSoundPlayDeny = false;
  m_bRequested = true;
  m_moviePlayer = Get<MoviePlayer>();
  StopRoutine("_prepareVideo");
  StartRoutine(_prepareVideo(strUrl), "_prepareVideo");
}

void KestrumVideoPlay::EndIfItFails() {
  if (m_bVideoError) return FinishVideoOnce();
  m_bEndIfFails = true;
}

engine::Routine KestrumVideoPlay::_prepareVideo(std::string strUrl) {
  engine::LogInfo("[VideoLog] _prepareVideo url = {}", strUrl);
  m_bVideoPrepared = false;
  m_bVideoError = false;
  m_bPlayWanted = false;
  m_bEndIfFails = false;
  m_bEnded = false;
  MoviePlayer* player = movie_player();
  if (!GameSaveManager::Instance() || !player) co_return;
  player->SetErrorCallback({this, &KestrumVideoPlay::_errorHandler});
  player->SetPrepareCompletedCallback({this, &KestrumVideoPlay::_videoPrepareCompleted});
  player->SetURL(strUrl);
  if (player->isPrepared()) co_return;
  engine::LogInfo("[VideoLog] Preparing Video url = {}", player->lastVideoUrl());
  co_await engine::Seconds(kPreparingWait);
}

void KestrumVideoPlay::_videoPrepareCompleted(MoviePlayer* player) {
  m_bVideoPrepared = true;
  if (player) player->RemovePrepareCompletedCallback({this, &KestrumVideoPlay::_videoPrepareCompleted});
  m_VideoReadyAction();
  GlobalManager* global = GlobalManager::Instance();
  if (global && global->MovieBeforeCredit && global->PlayLogoMovieAfterEndingVideo) {
    global->PlayLogoMovieAfterEndingVideo = false;
    if (MovieEstimationComponent* scene = engine::FindComponent<MovieEstimationComponent>())
      PlayVideo(scene->ImgForVideo.Get());
  }
  if (std::exchange(m_bPlayWanted, false) && !m_bEnded && !movie_player()->IsStarted()) _playVideo();
}

void KestrumVideoPlay::_errorHandler(MoviePlayer* player, const std::string& message) {
  if (player) player->RemoveErrorCallback({this, &KestrumVideoPlay::_errorHandler});
  m_bVideoError = true;
  // A scene or a chain that already waits for this video must not wait for ever.
  if (m_bPlayWanted || m_bEndIfFails) {
    m_bPlayWanted = m_bEndIfFails = false;
    engine::LogError("[VideoLog] VideoPlay playvideo video error: {}", message);
    FinishVideoOnce();
  }
}

void KestrumVideoPlay::FinishVideoOnce() {
  if (!m_bEnded) EndReached(movie_player());
}

void KestrumVideoPlay::PlayVideo(engine::RawImage* img) {
  m_bLevelFinished = true;
  MoviePlayer* player = movie_player();
  if (player) player->SetRawImage(img);
  engine::LogInfo("[VideoLog] ########## KestrumVideoPlay::PlayVideo() url = {}", player ? player->lastVideoUrl() : "");
  if (GlobalManager* global = GlobalManager::Instance(); global && global->MovieBeforeCredit) RegisterResumeWithMenu();
  if (player && m_bVideoPrepared && player->isPrepared()) return _playVideo();
  engine::LogWarning("[VideoLog] PlayVideo failed cause prepared fail");
  if (IsVideoFailed()) {
    engine::LogError("[VideoLog] VideoPlay playvideo video error");
    return FinishVideoOnce();
  }
  // Still preparing: it plays, or counts as ended, as soon as the preparation reports.
  m_bPlayWanted = true;
}

void KestrumVideoPlay::_playVideo() {
  MoviePlayer* player = movie_player();
  player->SetVideoFinishCallback({this, &KestrumVideoPlay::EndReached});
  player->Play(!m_bSoundPlayDeny);
  if (GameSaveManager* save = GameSaveManager::Instance(); save && save->GetSaveData())
    player->SetVolume(save->GetSaveData()->SoundVolumn);
  const engine::Callback<> play = std::exchange(m_VideoPlayAction, nullptr);
  play();
}

void KestrumVideoPlay::SetVideoCompleteAction(engine::Callback<> action) {
  m_VideoCompleteAction = std::move(action);
  m_bJustSetCompleteAction = true;
}

void KestrumVideoPlay::SetAudioSourceVolumn(float fVolumn) {
  if (MoviePlayer* player = movie_player()) player->SetVolume(fVolumn);
}

bool KestrumVideoPlay::IsPrepared() {
  MoviePlayer* player = movie_player();
  return player && player->isPrepared();
}

void KestrumVideoPlay::OverVideo() {
  MoviePlayer* player = movie_player();
  engine::LogInfo("[VideoLog] OverVideo endreached {}", player ? player->lastVideoUrl() : "");
  if (m_bEnded) return;
  EndReached(player);
}

void KestrumVideoPlay::EndReached(MoviePlayer*) {
  if (m_bEnded) return;
  m_bEnded = true;
  m_bPlayWanted = false;
  MoviePlayer* player = movie_player();
  if (player) player->RemoveVideoFinishCallback({this, &KestrumVideoPlay::EndReached});
  if (m_VideoCompleteAction) {
    engine::LogInfo("[VideoLog] EndReached url = {}", player ? player->lastVideoUrl() : "");
    const engine::Callback<> action = m_VideoCompleteAction;
    action();
    // A freshly set action survives one end, so one that chains its successor hands over cleanly.
    if (m_bJustSetCompleteAction)
      m_bJustSetCompleteAction = false;
    else
      m_VideoCompleteAction = nullptr;
    if (MovieEstimationCanvas* canvas = SkipCanvas()) canvas->SetShowSkipState();
    return;
  }
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  GlobalManager* global = GlobalManager::Instance();
  if (global && global->NeedPlayEndingVideo) return WaitTimeAfterVideoFinished();
  if (!save->GetSaveData()) return;
  const bool dlc = GlobalManager::IsDlcGame();
  if (!dlc && global) {
    const int level = save->GetCurrentLevelID();
    if (level >= 0 && global->FinishGameAfterLevel5 && level == global->SpecialTimeEndLevelID) {
      m_bLevelFinished = false;
      engine::LogInfo("[VideoLog] m_bLevelFinished == false nLevelID is {}", level);
    }
  }
  if (m_bLevelFinished) {
    if (dlc)
      save->DlcLastLevelFinished();
    else
      save->LevelEstimationFinished();
  }
  WaitTimeAfterVideoFinished();
}

void KestrumVideoPlay::WaitTimeAfterVideoFinished() {
  const bool no_player = movie_player() == nullptr;
  if (MovieEstimationCanvas* canvas = SkipCanvas()) canvas->SetShowSkipState();
  engine::LogInfo("[VideoLog] WaitTimeAfterVideoFinished enable false url{}",
                  no_player ? std::string() : movie_player()->lastVideoUrl());
  GlobalManager* global = GlobalManager::Instance();
  GameSaveManager* save = GameSaveManager::Instance();
  if (!global || !save || global->NeedPlayEndingVideo) return;
  const int level = save->GetCurrentLevelID();
  const bool dlc = GlobalManager::IsDlcGame();
  if (!m_bLevelFinished) return Initiate::Fade("RealWorldEnding");
  const bool go_on = dlc || level != global->EndingLevelIDLastQuestion;
  const std::uint32_t dlc_id = save->GetCurrentDlcID();
  const bool listed = dlc && global->DLCInfoIns.GetDlcData(dlc_id) != nullptr;
  if (listed && global->IsSecondDlc()) {
    if (no_player) return engine::LogInfo("[FlowStatus] WaitTimeAfterVideoFinished IsNullVideoPlayer donot process");
    engine::LogInfo("[FlowStatus] WaitTimeAfterVideoFinished GotoNextFSl：");
    FlowStatusLogic* next = global->GetNextFlowStatusLogic();
    if (!next) return;
    const FlowStatusLogic step = *next;
    engine::LogInfo("[FlowStatus] nextFSL：{} {}", step.StatusType, step.strSenceName);
    switch (step.StatusType) {
      case eFlowStatusType_ForceTimeline:
        global->GotoNextFlowStatus();
        movie_player()->Stop();
        break;
      case eFlowStatusType_PlayVideo:
        global->GotoNextFlowStatus();
        if (GameVideoManager* videos = GameVideoManager::Instance()) {
          videos->ShowVideo(true);
          videos->PrepareDLCFlowStatusVideo(nullptr, false);
        }
        break;
      case eFlowStatusType_Answer:
      case eFlowStatusType_Any:
        global->GotoNextFlowStatus();
        break;
      default:
        return;
    }
    return Initiate::Fade(step.strSenceName);
  }
  if (!go_on) return;
  if (listed && global->DLCInfoIns.IsFreeDlc(dlc_id)) {
    DlcTotalInfo* info = save->GetSaveData()->GetDlcInfo();
    if (level == 1) {
      info->SetFDLv2VideoFinish();
      return Initiate::Fade(global->CreditSceneName);
    }
    if (level == 0 && !info->NeedPlayForceTimeLine()) {
      info->SetFDPlayForceTimeLine();
      return _FadeToDlcLevel(dlc_id, 0);
    }
    if (level == 0) engine::LogError("强制timeline");
  }
  GlobalData::LastLevelID() = save->GetCurrentLevelID();
  save->SetCurrentLevelNotFinished();
  save->SetLevelFrontNotFinished();
  engine::LogInfo("[VideoLog] GlobalData.LastLevelID = {}", GlobalData::LastLevelID());
  Initiate::Fade(global->TrialRoomSceneName);
}

void KestrumVideoPlay::_FadeToDlcLevel(std::uint32_t dlcID, int nLevelID) {
  GlobalManager* global = GlobalManager::Instance();
  const KestrumDLCData* dlc = global ? global->DLCInfoIns.GetDlcData(dlcID) : nullptr;
  const KestrumDlcLevelData* level = dlc ? dlc->GetDlcLevelData(nLevelID) : nullptr;
  if (level) Initiate::Fade(level->TagLevelSceneName);
}

void KestrumVideoPlay::CleanVideoInfo() {
  if (MoviePlayer* player = movie_player()) {
    player->RemoveVideoFinishCallback({this, &KestrumVideoPlay::EndReached});
    player->Stop();
  }
  m_VideoCompleteAction = nullptr;
  m_VideoReadyAction = nullptr;
  m_VideoPlayAction = nullptr;
  m_bJustSetCompleteAction = false;
  m_bPlayWanted = m_bEndIfFails = false;
  if (GlobalManager* global = GlobalManager::Instance()) global->NeedPlayEndingVideo = false;
}

void KestrumVideoPlay::ForceVideoToPlay() {
  if (MoviePlayer* player = movie_player()) player->Play(true);
}

void KestrumVideoPlay::EnableVideo(bool) { movie_player(); }

void KestrumVideoPlay::VideoKeyUpEscape() {
  MoviePlayer* player = movie_player();
  if (!player || !player->IsStarted()) return;
  if (player->isPlaying()) {
    player->Pause();
    isPaused = true;
  } else if (isPaused) {
    player->Play(true);
    isPaused = false;
  }
}

void KestrumVideoPlay::ResetToPlay() {
  engine::LogInfo("ResetToPlay()");
  MoviePlayer* player = movie_player();
  if (player && !player->isPlaying()) player->Play(player->WithAudio());
}

void KestrumVideoPlay::StopPlaying() {
  engine::LogInfo("StopPlaying()");
  MoviePlayer* player = movie_player();
  if (player && player->isPlaying()) player->Pause();
}

}  // namespace game
