#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class RawImage;
class RenderTexture;
class VideoPlayer;
}  // namespace engine

namespace game {

/// Plays every video file of the game on a raw image beside it, with or without the video's own sound, and reports
/// prepared, finished and error through one callback slot each.
class MoviePlayer final : public engine::Component {
 public:
  static void Describe(engine::Type<MoviePlayer>& type);
  void OnWake() override { Ready(); }
  void OnDestroy() override;

  /// The one 1920x1080 picture that all sharing players draw into; it lives while somebody holds it.
  static engine::RenderTexture* Take(MoviePlayer* player);
  static engine::RenderTexture* renderTexture();
  static void Giveback(MoviePlayer* player);
  static bool HasSharedTexture();

  /// Where a video name is played from: a bare name is a lower-cased file of the streaming "video" folder, and
  /// ".webm" is always played as ".mp4".
  static std::string ResolveUrl(const std::string& strUrlVideo);

  const std::string& lastVideoUrl() const { return m_lastVideoUrl; }
  void Ready();
  void SetURL(const std::string& strUrlVideo);
  void Play(bool with_audio);
  void Pause();
  void Stop();
  bool isPlaying() const;
  bool isPrepared() const;
  void Show();
  void Hide();
  void SetVolume(float v);
  void DestroyVideo();
  void SetManualShow(bool manual) { m_manualShow = manual; }
  void SetShareRenderTexture(bool share) { m_useShareRenderTexture = share; }
  void SetRawImage(engine::RawImage* rawimage);
  engine::RawImage* rawImage() const { return m_rawImage.Get(); }
  engine::VideoPlayer* videoPlayer() const { return m_videoPlayer.Get(); }
  bool IsStarted() const { return m_startPlay; }
  bool WithAudio() const { return f_with_audio; }

  void SetPrepareCompletedCallback(engine::Callback<MoviePlayer*> callback) { m_prepareCompleteAction = callback; }
  void SetVideoFinishCallback(engine::Callback<MoviePlayer*> callback) { m_finishAction = callback; }
  void SetErrorCallback(engine::Callback<MoviePlayer*, const std::string&> callback) { m_errorAction = callback; }
  void RemovePrepareCompletedCallback(const engine::Callback<MoviePlayer*>& callback);
  void RemoveVideoFinishCallback(const engine::Callback<MoviePlayer*>& callback);
  void RemoveErrorCallback(const engine::Callback<MoviePlayer*, const std::string&>& callback);

 private:
  struct Shared {
    std::unique_ptr<engine::RenderTexture> _renderTexture;
    std::set<const MoviePlayer*> shareList;
  };
  static Shared& SharedState();

  void prepareCompleted(engine::VideoPlayer& player);
  void loopPointReached(engine::VideoPlayer& player);
  void errorReceived(engine::VideoPlayer& player, const std::string& message);
  void GivePicture();

  engine::Ref<engine::RawImage> m_rawImage;
  bool m_startPlay = false;
  engine::Ref<engine::AudioSource> m_audioSource;
  engine::Ref<engine::VideoPlayer> m_videoPlayer;
  bool m_manualShow = false;
  bool m_useShareRenderTexture = false;
  std::string m_lastVideoUrl;
  bool f_with_audio = false;
  engine::Callback<MoviePlayer*> m_prepareCompleteAction;
  engine::Callback<MoviePlayer*> m_finishAction;
  engine::Callback<MoviePlayer*, const std::string&> m_errorAction;
};

}  // namespace game
