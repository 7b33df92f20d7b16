#include "game/scenes/video/movie_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"

namespace game {

namespace {
constexpr std::string_view kWebm = ".webm";
}

void MoviePlayer::Describe(engine::Type<MoviePlayer>& type) {
  type.Field("m_rawImage", &MoviePlayer::m_rawImage)
      .Field("m_manualShow", &MoviePlayer::m_manualShow)
      .Field("m_useShareRenderTexture", &MoviePlayer::m_useShareRenderTexture)
      .Method("Stop", &MoviePlayer::Stop)
      .Method("Pause", &MoviePlayer::Pause)
      .Method("Show", &MoviePlayer::Show)
      .Method("Hide", &MoviePlayer::Hide);
}

MoviePlayer::Shared& MoviePlayer::SharedState() { return engine::RunWide<Shared>(); }

engine::RenderTexture* MoviePlayer::Take(MoviePlayer* player) {
  SharedState().shareList.insert(player);
  return renderTexture();
}

engine::RenderTexture* MoviePlayer::renderTexture() {
  Shared& shared = SharedState();
  if (!shared._renderTexture) shared._renderTexture = std::make_unique<engine::RenderTexture>(1920, 1080);
  return shared._renderTexture.get();
}

void MoviePlayer::Giveback(MoviePlayer* player) {
  Shared& shared = SharedState();
  shared.shareList.erase(player);
  if (shared.shareList.empty()) shared._renderTexture.reset();
}

bool MoviePlayer::HasSharedTexture() { return SharedState()._renderTexture != nullptr; }

std::string MoviePlayer::ResolveUrl(const std::string& strUrlVideo) {
  const std::string& streaming = engine::StreamingAssetsPath();
  std::string url = strUrlVideo.find(streaming) != std::string::npos
                        ? strUrlVideo
                        : streaming + "/video/" + engine::ToLower(strUrlVideo);
  if (url.size() >= kWebm.size() && url.compare(url.size() - kWebm.size(), kWebm.size(), kWebm) == 0)
    url.replace(url.size() - kWebm.size(), kWebm.size(), ".mp4");
  return url;
}

void MoviePlayer::OnDestroy() {
  if (m_useShareRenderTexture) Giveback(this);
}

void MoviePlayer::Ready() {
  if (!m_rawImage) {
    m_rawImage = Get<engine::RawImage>();
    if (m_rawImage) m_rawImage->SetEnabled(false);
  }
  if (!m_videoPlayer) {
    engine::VideoPlayer& player = object().Add<engine::VideoPlayer>();
    player.play_on_enable = false;
    player.prepared.Add({this, &MoviePlayer::prepareCompleted});
    player.ended.Add({this, &MoviePlayer::loopPointReached});
    player.failed.Add({this, &MoviePlayer::errorReceived});
    if (m_useShareRenderTexture) player.target_texture = Take(this);
    player.SetEnabled(false);
    m_videoPlayer = &player;
  }
  if (!m_audioSource) {
    engine::AudioSource& source = object().Add<engine::AudioSource>();
    source.play_on_enable = false;
    source.SetEnabled(false);
    m_audioSource = &source;
    m_videoPlayer->audio_source = &source;
  }
}

void MoviePlayer::SetURL(const std::string& strUrlVideo) {
  engine::LogInfo("MoviePlayer::SetURL() strUrlVideo = {}", strUrlVideo);
  Ready();
  m_videoPlayer->Pause();
  m_audioSource->Pause();
  m_lastVideoUrl = ResolveUrl(strUrlVideo);
  m_videoPlayer->SetEnabled(true);
  m_videoPlayer->SetUrl(m_lastVideoUrl);
  m_videoPlayer->Prepare();
}

void MoviePlayer::Play(bool with_audio) {
  if (!m_videoPlayer) return;
  m_videoPlayer->SetEnabled(true);
  m_startPlay = true;
  m_videoPlayer->Play();
  f_with_audio = with_audio;
  // The video's sound goes through the audio source; a disabled source keeps it silent.
  m_audioSource->SetEnabled(with_audio);
}

void MoviePlayer::Pause() {
  if (m_videoPlayer) m_videoPlayer->Pause();
}

void MoviePlayer::Stop() {
  if (m_videoPlayer) {
    m_videoPlayer->Stop();
    m_videoPlayer->SetEnabled(false);
  }
  if (m_audioSource) {
    m_audioSource->Stop();
    m_audioSource->SetEnabled(false);
  }
  if (m_rawImage) m_rawImage->SetEnabled(false);
  m_startPlay = false;
}

bool MoviePlayer::isPlaying() const { return m_videoPlayer && m_videoPlayer->IsPlaying(); }
bool MoviePlayer::isPrepared() const { return m_videoPlayer && m_videoPlayer->IsPrepared(); }

void MoviePlayer::GivePicture() {
  if (!m_rawImage || !m_videoPlayer) return;
  m_rawImage->texture = m_videoPlayer->target_texture
                            ? static_cast<engine::Texture*>(m_videoPlayer->target_texture.Get())
                            : m_videoPlayer->Picture();
}

void MoviePlayer::Show() {
  if (!m_rawImage) return;
  m_rawImage->SetEnabled(true);
  if (!isPrepared()) return;
  GivePicture();
  m_rawImage->color = engine::kWhite;
}

void MoviePlayer::Hide() {
  if (m_rawImage) m_rawImage->SetEnabled(false);
}

void MoviePlayer::SetVolume(float v) {
  if (m_audioSource) m_audioSource->volume = v;
}

void MoviePlayer::DestroyVideo() {
  if (m_videoPlayer) engine::DestroyNow(m_videoPlayer.Get());
  if (m_audioSource) engine::DestroyNow(m_audioSource.Get());
  if (m_rawImage) {
    m_rawImage->texture = nullptr;
    m_rawImage->SetEnabled(false);
  }
  m_startPlay = false;
  m_videoPlayer = nullptr;
  m_audioSource = nullptr;
}

void MoviePlayer::SetRawImage(engine::RawImage* rawimage) {
  m_rawImage = rawimage;
  if (!m_rawImage || !isPrepared()) return;
  GivePicture();
  m_rawImage->color = engine::kWhite;
}

void MoviePlayer::RemovePrepareCompletedCallback(const engine::Callback<MoviePlayer*>& callback) {
  if (m_prepareCompleteAction == callback) m_prepareCompleteAction = nullptr;
}

void MoviePlayer::RemoveVideoFinishCallback(const engine::Callback<MoviePlayer*>& callback) {
  if (m_finishAction == callback) m_finishAction = nullptr;
}

void MoviePlayer::RemoveErrorCallback(const engine::Callback<MoviePlayer*, const std::string&>& callback) {
  if (m_errorAction == callback) m_errorAction = nullptr;
}

void MoviePlayer::prepareCompleted(engine::VideoPlayer&) {
  if (m_rawImage) {
    if (!m_manualShow) {
      m_rawImage->SetEnabled(true);
      m_rawImage->color = engine::kWhite;
    }
    GivePicture();
  }
  m_prepareCompleteAction(this);
}

void MoviePlayer::loopPointReached(engine::VideoPlayer&) { m_finishAction(this); }

void MoviePlayer::errorReceived(engine::VideoPlayer&, const std::string& message) {
  engine::LogInfo("MoviePlayer: {}", message);
  m_errorAction(this, message);
}

}  // namespace game
