#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace game {

class MoviePlayer;

/// A small player for the logo videos and the credit movie: it prepares by name, keeps the picture hidden for a while
/// after play, and reports ready, finished, started and error to its owner.
class UIVideoPlayerComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIVideoPlayerComponent>& type);
  void OnFrame() override;

  void RegisteVideo(engine::Callback<> _acVideoReady, engine::Callback<> _acVideoFinish,
                    engine::Callback<> _acStartToPlay, engine::Callback<> _acVideoErro);
  void StartToPrepareVideoByPath(const std::string& strPath);
  void PlayVideo();
  void SetPlayAudio(bool bPlay) { m_bNotPlayAudio = !bPlay; }
  void DestroyVideo();
  /// Ends the video early: the player stops and the finish action runs.
  void __CallBackVideoOver();
  void PlayOrPause(bool isPause);
  MoviePlayer* moviePlayer() const { return m_moviePlayer.Get(); }

  float WaitForPlayingTime = 0;

 private:
  void _prepareVideoUrl(const std::string& strPath);
  void PrepareCompleted(MoviePlayer* player);
  void _errorHandler(MoviePlayer* player, const std::string& message);
  void _CallBackVideoOver(MoviePlayer* player);

  engine::Ref<MoviePlayer> m_moviePlayer;
  engine::Callback<> m_uacVideoReadyOK;
  engine::Callback<> m_uacVideoOver;
  engine::Callback<> m_uacVideoStartToPlay;
  engine::Callback<> m_uacVideoErrorMsg;
  engine::Ref<engine::RawImage> m_rawImage;
  bool m_bStartToPlay = false;
  float m_fTimeToPlay = 0;
  bool m_bNotPlayAudio = false;
};

}  // namespace game
