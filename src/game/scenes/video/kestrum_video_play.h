#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace game {

class MoviePlayer;

/// Plays the videos of the persistent video chain and decides, when one ends, where the story goes next.
class KestrumVideoPlay final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumVideoPlay>& type);
  void OnStart() override;
  void OnFrame() override;

  MoviePlayer* movie_player();
  void PrepareVideoByUrl(const std::string& strUrl);
  /// For a chained video that its ready action plays: should its preparation fail, it counts as ended at once, so the
  /// chain goes on.
  void EndIfItFails();
  void PlayVideo(engine::RawImage* img);
  void SetVideoCompleteAction(engine::Callback<> action);
  void SetVideoReadyAction(engine::Callback<> action) { m_VideoReadyAction = std::move(action); }
  void SetVideoPlayAction(engine::Callback<> action) { m_VideoPlayAction = std::move(action); }
  void SetSoundPlayDeny(bool bDeny) { m_bSoundPlayDeny = bDeny; }
  void SetAudioSourceVolumn(float fVolumn);
  bool IsPrepared();
  /// The last preparation failed, or no video was ever asked for.
  bool IsVideoFailed() const { return m_bVideoError || !m_bRequested; }
  /// The current video has run its end-of-video logic; a later skip of it does nothing.
  bool HasEnded() const { return m_bEnded; }
  void OverVideo();
  void EndReached(MoviePlayer* player);
  void WaitTimeAfterVideoFinished();
  void _FadeToDlcLevel(std::uint32_t dlcID, int nLevelID);
  void CleanVideoInfo();
  void ForceVideoToPlay();
  void EnableVideo(bool bEnable);
  void VideoKeyUpEscape();
  void ResetToPlay();
  void StopPlaying();

  bool DebugVideoPlay = false;

 private:
  engine::Routine _prepareVideo(std::string strUrl);
  void _videoPrepareCompleted(MoviePlayer* player);
  void _errorHandler(MoviePlayer* player, const std::string& message);
  void _playVideo();
  void RegisterResumeWithMenu();
  void FinishVideoOnce();

  engine::Ref<MoviePlayer> m_moviePlayer;
  bool m_bLevelFinished = true;
  bool m_bVideoPrepared = false;
  bool m_bVideoError = false;
  /// PlayVideo was asked for while the preparation still ran.
  bool m_bPlayWanted = false;
  /// A failure of the current preparation counts as the video's end.
  bool m_bEndIfFails = false;
  bool m_bEnded = false;
  bool m_bRequested = false;
  engine::Callback<> m_VideoCompleteAction;
  engine::Callback<> m_VideoReadyAction;
  engine::Callback<> m_VideoPlayAction;
  bool m_bJustSetCompleteAction = false;
  bool m_bSoundPlayDeny = false;
  bool isPaused = false;
};

}  // namespace game
