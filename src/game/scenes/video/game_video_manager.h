#pragma once

#include "game/framework/mono_singleton.h"

namespace game {

/// Prepares each video ahead of time and chains the ending's videos.
class GameVideoManager final : public MonoSingleton<GameVideoManager> {
 public:
  // TODO: bodies
  void PrepareLevelVideo(int /*level*/) {}
  void PrepareDLCFlowStatusVideo(engine::Callback<> /*completeFinishCall*/, bool /*Next*/) {}
  void EndingVideoPrepare() {}
  void PrepareLogoVideoWaitMovieScene() {}
  void CleanVideoInfo() {}
  void ShowVideo(bool /*bActive*/) {}
  /// Stops the movie player of the video-play component, when there is one.
  void StopMoviePlayer() {}

  /// Runs when the trial room's scene is unloaded.
  engine::Callback<> ActionTrialRoomUnload;
  bool TrialRoomLoaded = false;
};

}  // namespace game
