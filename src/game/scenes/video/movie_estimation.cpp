#include "game/scenes/video/movie_estimation.h"

#include "engine/ui/image.h"
#include "game/framework/global_manager.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/scene_handlers.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/scenes/video/kestrum_video_play.h"
#include "game/scenes/video/movie_player.h"
#include "game/screens/widgets/ui_press_any_key_component.h"

namespace game {

void MovieEstimationComponent::Describe(engine::Type<MovieEstimationComponent>& type) {
  type.Field("ImgForVideo", &MovieEstimationComponent::ImgForVideo)
      .Field("IsBeginPlay", &MovieEstimationComponent::IsBeginPlay)
      .Field("MenuButtons", &MovieEstimationComponent::MenuButtons);
}

MovieEstimationComponent::MovieEstimationComponent() = default;
MovieEstimationComponent::~MovieEstimationComponent() = default;

void MovieEstimationComponent::OnWake() {
  if (GameVideoManager* videos = GameVideoManager::Instance(); videos && videos->IsPrepared()) videos->ShowVideo(false);
}

void MovieEstimationComponent::OnStart() {
  if (!m_inputModule) {
    m_inputModule = std::make_unique<Input_MovieEstimationScene>();
    if (UIMainMenuComponent* menu = engine::FindComponent<UIMainMenuComponent>())
      m_inputModule->on_option = {menu, &UIMainMenuComponent::OnEscButton};
  }
  InputModuleManager::Push(m_inputModule.get());
  engine::LogInfo("MovieEstimationComponent start");
  TryBegin();
  if (GameSaveManager* save = GameSaveManager::Instance(); save && save->GetSaveData())
    if (KestrumLevelSaveData* first = save->GetSaveData()->GetOriginalLevelSaveData(0)) first->IsLevelFinished = true;
}

void MovieEstimationComponent::OnFrame() {
  if (!IsBeginPlay) TryBegin();
  HideMenuButtonsOverTheFilm();
}

void MovieEstimationComponent::HideMenuButtonsOverTheFilm() {
  if (!IsBeginPlay) return;
  for (const engine::Ref<engine::SceneObject>& button : MenuButtons) engine::SetActive(button.Get(), false);
}

void MovieEstimationComponent::TryBegin() {
  GameVideoManager* videos = GameVideoManager::Instance();
  KestrumVideoPlay* play = videos ? videos->GetKestrumVideoPlay() : nullptr;
  if (!play) return;
  if (videos->IsPrepared()) {
    engine::LogInfo("MovieEstimationComponent start isPrepared");
  } else if (!play->IsVideoFailed()) {
    return;
  }
  // A video that failed is handed on too: playing it counts it as ended, so the story goes on.
  videos->SetCacheRawImage(ImgForVideo.Get());
  videos->PlayVideo(ImgForVideo.Get());
  IsBeginPlay = true;
  HideMenuButtonsOverTheFilm();
}

void MovieEstimationComponent::OnFocus(bool focused) {
  const GlobalManager* global = GlobalManager::Instance();
  GameVideoManager* videos = GameVideoManager::Instance();
  if (videos && !(global && global->IsPaused)) videos->ResetToPlay(focused);
}

void MovieEstimationComponent::OnDestroy() {
  if (m_inputModule) InputModuleManager::Pop(m_inputModule.get());
}

void MovieEstimationCanvas::Describe(engine::Type<MovieEstimationCanvas>& type) {
  type.Field("TxtShowSkip", &MovieEstimationCanvas::TxtShowSkip)
      .Field("MainWindowOB", &MovieEstimationCanvas::MainWindowOB)
      .Field("DoubleCheckOb", &MovieEstimationCanvas::DoubleCheckOb)
      .Method("SetShowSkipState", &MovieEstimationCanvas::SetShowSkipState);
}

void MovieEstimationCanvas::OnStart() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  m_pressAnyKey = &object().GetOrAdd<UIPressAnyKeyComponent>();
  if (save->IsGameSaveDataInitSuccess())
    InitCallBack(save->GetSaveData(), true);
  else
    save->RegisteCallBackEvent(nullptr, nullptr, {this, &MovieEstimationCanvas::InitCallBack});
}

void MovieEstimationCanvas::InitCallBack(KestrumGameSaveData* record, bool) {
  if (!record) return;
  m_bShowSkip = GlobalManager::IsDlcGame() ? record->GetCurrentDlcMovieSkip() : record->NeedShowMovieSkip;
  if (m_bShowSkip && m_pressAnyKey) m_pressAnyKey->StartToWait({this, &MovieEstimationCanvas::_OverVideo});
  if (TxtShowSkip) TxtShowSkip->SetActive(m_bShowSkip);
}

void MovieEstimationCanvas::SetShowSkipState() {
  const GameSaveManager* save = GameSaveManager::Instance();
  const KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  m_bShowSkip = record && record->NeedShowMovieSkip;
  if (m_bShowSkip && m_pressAnyKey) m_pressAnyKey->StartToWait({this, &MovieEstimationCanvas::_OverVideo});
}

void MovieEstimationCanvas::OnFrame() {
  if (m_bShowSkip && m_pressAnyKey) m_pressAnyKey->WaitKey(MainWindowOB.Get(), DoubleCheckOb.Get());
}

void MovieEstimationCanvas::_OverVideo() {
  GameVideoManager* videos = GameVideoManager::Instance();
  KestrumVideoPlay* play = videos ? videos->GetKestrumVideoPlay() : nullptr;
  MoviePlayer* player = play ? play->movie_player() : nullptr;
  if (!player) return;
  const std::string url = player->lastVideoUrl();
  // A video that has already ended, for instance during the fade that follows it, is not skipped again.
  if (url == lastURL || play->HasEnded()) return;
  player->Stop();
  m_bShowSkip = false;
  videos->OverVideo();
  lastURL = url;
}

}  // namespace game
