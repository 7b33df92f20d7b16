#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace game {

class MoviePlayer;

/// Plays the level's video on the trial room's screen, on the video chain's shared movie player.
class TrialRoomVideoComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<TrialRoomVideoComponent>& type);
  void OnStart() override { videoIsReady = false; }
  void OnDestroy() override;

  MoviePlayer* moviePlayer();
  engine::RawImage* movieImage();
  void RegisteVideo(engine::Callback<> acVideoReady, engine::Callback<> acVideoFinish);
  /// Prepares at once only before the last level; elsewhere the map starts it.
  void StartToPrepareVideo(int nLevelID);
  void StartToPrepareVideo();
  void PlayVideo();
  bool IsPlayVideoOver() const { return m_PlayVideoOver; }

  std::vector<std::string> LstLevelVideoName;
  bool videoIsPlay = false;
  bool videoIsReady = false;

 private:
  engine::Routine _prepareVideo();
  engine::Routine _playWithFadeIn();
  void _CallBackVideoOver(MoviePlayer* player);
  void _errorHandler(MoviePlayer* player, const std::string& message);
  void SetImageAlpha(float alpha);
  bool HasVideo() const;

  engine::Ref<MoviePlayer> m_MoviePlayer;
  engine::Ref<engine::RawImage> m_MovieImage;
  int m_nCurrentPlayLevelID = -1;
  engine::Callback<> m_uacVideoReadyOK;
  engine::Callback<> m_uacVideoOver;
  bool m_PlayVideoOver = false;
  bool firstRun = false;
  /// The level has no listed video, or its file failed: nothing is shown and the video counts as over.
  bool m_bNoVideo = false;
};

}  // namespace game
