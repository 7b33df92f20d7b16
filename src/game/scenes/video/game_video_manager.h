#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "game/framework/mono_singleton.h"

namespace engine {
class RawImage;
}

namespace game {

class KestrumVideoPlay;

/// Prepares each video ahead of time and chains the ending's videos.
class GameVideoManager final : public MonoSingleton<GameVideoManager> {
 public:
  static void Describe(engine::Type<GameVideoManager>& type);
  /// Makes sure of its player, so that a manager made without its template still plays videos.
  void OnWake() override;
  void OnStart() override;

  KestrumVideoPlay* kestrum_video_play() const { return m_kestrumVideoPlay.Get(); }
  KestrumVideoPlay* GetKestrumVideoPlay() const { return kestrum_video_play(); }
  void PrepareLevelVideo(int nLevelID);
  void PrepareDLCFlowStatusVideo(engine::Callback<> completeFinishCall, bool Next);
  void EndingVideoPrepare();
  void PrepareLogoVideoWaitMovieScene();
  void CleanVideoInfo();
  void ShowVideo(bool bActive);
  void PlayVideo(engine::RawImage* rawImg);
  void OverVideo();
  void SetAudioSourceVolumn(float fVolumn);
  void VideoManagerKeyupEscape();
  void ResetToPlay(bool bPlay);
  void ResumeVideoPlay();
  bool IsSceneContainPlayList(const std::string& strSceneName) const;
  void SetCacheRawImage(engine::RawImage* rImage);
  bool IsPrepared() const;
  /// Stops the movie player of the video-play component, when there is one.
  void StopMoviePlayer();
  /// The file name of a level's video in the current language, or empty when the level has none.
  std::string LevelVideoName(int nLevelID) const;

  std::vector<std::string> LstSceneToPlayMovie;
  /// Runs when the trial room's scene is unloaded.
  engine::Callback<> ActionTrialRoomUnload;
  bool TrialRoomLoaded = false;
  std::string StrBeforeCreditMovie;
  std::string PathOfCreditVideo;
  std::string LevelEndingVideoCNName;
  std::string LevelEndingVideoENName;
  std::vector<std::string> LstLevelVideoClipName;
  std::vector<std::string> LstLevelVideoClipNameEng;
  std::string Music_Control_Credit_Group;
  std::string Music_Control_Credit_EndState;
  engine::SoundId UIEventCreditStart;

 private:
  KestrumVideoPlay* Play();
  void PrepareEndingVideo();
  void PrepareLogoVideo();
  void _playLogoVideoImmediately();
  void _LogoVideoPlayAction();
  void _AfterLogoVideoMedicine();
  void _AfterLogoVideoOthers();
  void _PrepareCreditVideo();
  void _PlayCreditVideo();
  void _CreditVideoComplete();
  void PrepareDlcUrl(const std::string& name);

  int m_nLastPlayeLevel = -1;
  engine::Ref<KestrumVideoPlay> m_kestrumVideoPlay;
  engine::Ref<engine::RawImage> m_cacheRawImage;
  bool m_bCreditVideo = false;
};

}  // namespace game
