/*
 * Drives a MoviePlayer from preparation to the end of a video and turns its events into four
 * callbacks. RegisteVideo stores the callbacks that the later steps run, so it comes before
 * StartToPrepareVideoByPath. Once the player is prepared, PlayVideo starts playback and a
 * countdown in OnFrame; the picture is shown when that has run out. Both the natural end and an
 * early one pass through _CallBackVideoOver.
 */
#include "game/scenes/video/ui_video_player_component.h"

#include "engine/ui/image.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/movie_player.h"

namespace game {

void UIVideoPlayerComponent::Describe(engine::Type<UIVideoPlayerComponent>& type) {
  type.Field("WaitForPlayingTime", &UIVideoPlayerComponent::WaitForPlayingTime)
      .Method("PlayVideo", &UIVideoPlayerComponent::PlayVideo)
      .Method("__CallBackVideoOver", &UIVideoPlayerComponent::__CallBackVideoOver)
      .Method("PlayOrPause", &UIVideoPlayerComponent::PlayOrPause);
}

void UIVideoPlayerComponent::RegisteVideo(engine::Callback<> _acVideoReady, engine::Callback<> _acVideoFinish,
                                          engine::Callback<> _acStartToPlay, engine::Callback<> _acVideoErro) {
  m_uacVideoReadyOK = std::move(_acVideoReady);
  m_uacVideoOver = std::move(_acVideoFinish);
  m_uacVideoStartToPlay = std::move(_acStartToPlay);
  m_uacVideoErrorMsg = std::move(_acVideoErro);
}

void UIVideoPlayerComponent::StartToPrepareVideoByPath(const std::string& strPath) {
  m_rawImage = Get<engine::RawImage>();
  _prepareVideoUrl(strPath);
}

void UIVideoPlayerComponent::_prepareVideoUrl(const std::string& strPath) {
  m_moviePlayer = Get<MoviePlayer>();
  if (!m_moviePlayer) return m_uacVideoErrorMsg();
  m_moviePlayer->SetShareRenderTexture(true);
  m_moviePlayer->SetManualShow(true);
  m_moviePlayer->SetPrepareCompletedCallback({this, &UIVideoPlayerComponent::PrepareCompleted});
  m_moviePlayer->SetErrorCallback({this, &UIVideoPlayerComponent::_errorHandler});
  // Set last, so that both callbacks and the manual showing are in place before the player is
  // given anything to prepare.
  m_moviePlayer->SetURL(strPath);
}

void UIVideoPlayerComponent::PrepareCompleted(MoviePlayer* player) {
  player->SetPrepareCompletedCallback(nullptr);
  player->SetVideoFinishCallback({this, &UIVideoPlayerComponent::_CallBackVideoOver});
  m_uacVideoReadyOK();
}

void UIVideoPlayerComponent::_errorHandler(MoviePlayer* player, const std::string&) {
  player->RemoveErrorCallback({this, &UIVideoPlayerComponent::_errorHandler});
  m_uacVideoErrorMsg();
}

void UIVideoPlayerComponent::PlayVideo() {
  if (!m_moviePlayer) return;
  const GameSaveManager* save = GameSaveManager::Instance();
  if (!m_bNotPlayAudio && save && save->GetSaveData()) m_moviePlayer->SetVolume(save->GetSaveData()->SoundVolumn);
  m_bStartToPlay = true;
  m_fTimeToPlay = 0;
  m_moviePlayer->Play(!m_bNotPlayAudio);
}

void UIVideoPlayerComponent::OnFrame() {
  if (!m_bStartToPlay) return;
  // With WaitForPlayingTime at 0.1 and frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so the
  // picture appears on the third frame; at 0 it appears on the first.
  m_fTimeToPlay += engine::DeltaTime();
  if (m_fTimeToPlay < WaitForPlayingTime) return;
  m_bStartToPlay = false;
  m_uacVideoStartToPlay();
  if (m_moviePlayer) m_moviePlayer->Show();
}

void UIVideoPlayerComponent::DestroyVideo() {
  if (m_moviePlayer) m_moviePlayer->DestroyVideo();
}

void UIVideoPlayerComponent::_CallBackVideoOver(MoviePlayer* player) {
  // The player may be null, since __CallBackVideoOver passes on whatever m_moviePlayer holds; the
  // finish callback runs even then.
  if (player) player->Stop();
  m_uacVideoOver();
}

void UIVideoPlayerComponent::__CallBackVideoOver() { _CallBackVideoOver(m_moviePlayer.Get()); }

// Resuming calls the player directly and not PlayVideo, so the countdown does not begin again.
void UIVideoPlayerComponent::PlayOrPause(bool isPause) {
  if (!m_moviePlayer) return;
  if (isPause)
    m_moviePlayer->Pause();
  else
    m_moviePlayer->Play(false);
}

}  // namespace game
