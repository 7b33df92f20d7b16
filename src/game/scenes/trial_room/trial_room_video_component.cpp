/*
 * Plays one level's video on the image above this component, using the movie player reached
 * through GameVideoManager. StartToPrepareVideo runs the preparation once, and PlayVideo starts a
 * second routine that waits for it, so either may be called first. A missing or failing video
 * still leads to the finished callback once playing has been asked for. The flags videoIsPlay,
 * videoIsReady, m_bNoVideo and m_PlayVideoOver carry the state between the routines and the
 * player's callbacks.
 */
#include "game/scenes/trial_room/trial_room_video_component.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/trial_room/trial_room_controller.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/scenes/video/kestrum_video_play.h"
#include "game/scenes/video/movie_player.h"

namespace game {

namespace {
constexpr float kPreparingWait = 5;
constexpr float kFadeInDelay = 0.5f;
/// The level before the last question prepares its video as soon as it is asked to.
constexpr int kLevelPreparedAtOnce = 4;

int SavedLevel() {
  const GameSaveManager* save = GameSaveManager::Instance();
  return save ? save->GetCurrentLevelID() : -1;
}
}  // namespace

void TrialRoomVideoComponent::Describe(engine::Type<TrialRoomVideoComponent>& type) {
  type.Field("LstLevelVideoName", &TrialRoomVideoComponent::LstLevelVideoName)
      .Method("StartToPrepareVideo",
              static_cast<void (TrialRoomVideoComponent::*)(int)>(&TrialRoomVideoComponent::StartToPrepareVideo))
      .Method("PlayVideo", &TrialRoomVideoComponent::PlayVideo)
      .Method("IsPlayVideoOver", &TrialRoomVideoComponent::IsPlayVideoOver);
}

// Returns null until the manager can supply a player, and tries again on the next call. The first
// successful fetch also makes the image transparent.
MoviePlayer* TrialRoomVideoComponent::moviePlayer() {
  if (m_MoviePlayer) return m_MoviePlayer.Get();
  const GameVideoManager* videos = GameVideoManager::Instance();
  KestrumVideoPlay* play = videos ? videos->GetKestrumVideoPlay() : nullptr;
  if (!play) return nullptr;
  m_MoviePlayer = play->movie_player();
  SetImageAlpha(0);
  return m_MoviePlayer.Get();
}

engine::RawImage* TrialRoomVideoComponent::movieImage() {
  if (m_MovieImage) return m_MovieImage.Get();
  m_MovieImage = object().GetAbove<engine::RawImage>();
  return m_MovieImage.Get();
}

void TrialRoomVideoComponent::SetImageAlpha(float alpha) {
  if (engine::RawImage* image = movieImage()) image->color = {1, 1, 1, alpha};
}

void TrialRoomVideoComponent::RegisteVideo(engine::Callback<> acVideoReady, engine::Callback<> acVideoFinish) {
  m_uacVideoReadyOK = std::move(acVideoReady);
  m_uacVideoOver = std::move(acVideoFinish);
}

void TrialRoomVideoComponent::StartToPrepareVideo(int nLevelID) {
  m_nCurrentPlayLevelID = nLevelID;
  // The test is on the saved level, not on nLevelID. On other levels only the index is stored, and
  // SetMapRotation or PlayVideo starts the preparation.
  if (SavedLevel() == kLevelPreparedAtOnce) StartToPrepareVideo();
}

void TrialRoomVideoComponent::StartToPrepareVideo() {
  if (firstRun) return;
  firstRun = true;
  StartRoutine(_prepareVideo(), "_prepareVideo");
}

bool TrialRoomVideoComponent::HasVideo() const {
  // With three names listed, 0 to 2 pass if the name is not empty; 3 and the initial -1 do not.
  return m_nCurrentPlayLevelID >= 0 && m_nCurrentPlayLevelID < static_cast<int>(LstLevelVideoName.size()) &&
         !LstLevelVideoName[m_nCurrentPlayLevelID].empty();
}

engine::Routine TrialRoomVideoComponent::_prepareVideo() {
  MoviePlayer* player = moviePlayer();
  if (player) player->Pause();
  if (player && HasVideo()) {
    player->SetErrorCallback({this, &TrialRoomVideoComponent::_errorHandler});
    player->SetURL(engine::ToLower(LstLevelVideoName[m_nCurrentPlayLevelID]));
    if (!videoIsPlay) SetImageAlpha(0);
  } else {
    // Nothing is given to the player, so that it cannot show the video of another level.
    engine::LogError("TrialRoomVideoComponent _prepareVideo error m_nCurrentPlayLevelID = {}", m_nCurrentPlayLevelID);
    m_bNoVideo = true;
  }
  if (!m_bNoVideo && player && !player->isPrepared()) {
    engine::LogInfo("Preparing Video");
    // A fixed wait of five seconds, not a poll: the routine goes on afterwards whether or not the
    // player is prepared, and _playWithFadeIn checks again.
    co_await engine::Seconds(kPreparingWait);
  }
  // Tested again because _errorHandler may have set m_bNoVideo during the wait.
  if (player && !m_bNoVideo) player->SetVideoFinishCallback({this, &TrialRoomVideoComponent::_CallBackVideoOver});
  m_uacVideoReadyOK();
  if (!videoIsPlay) SetImageAlpha(0);
  if (TrialRoomController* room = engine::FindComponent<TrialRoomController>()) room->WhetherHideRawImage = true;
  // Set last, since it releases _playWithFadeIn.
  videoIsReady = true;
}

void TrialRoomVideoComponent::PlayVideo() {
  // Set first, so that a preparation still running no longer makes the image transparent.
  videoIsPlay = true;
  // A video asked for before the map prepared it is prepared now, so that the room does not wait for ever.
  StartToPrepareVideo();
  StartRoutine(_playWithFadeIn(), "_playWithFadeIn");
}

engine::Routine TrialRoomVideoComponent::_playWithFadeIn() {
  while (!videoIsReady) co_await engine::NextFrame();
  MoviePlayer* player = moviePlayer();
  if (m_bNoVideo || !player || !player->isPrepared()) {
    // The caller registers its finished action right after asking to play.
    co_await engine::NextFrame();
    if (!m_PlayVideoOver) _CallBackVideoOver(player);
    co_return;
  }
  player->SetRawImage(movieImage());
  player->Play(true);
  // The image stays transparent for the first half second of play and then jumps to opaque.
  co_await engine::Seconds(kFadeInDelay);
  SetImageAlpha(1);
}

void TrialRoomVideoComponent::_errorHandler(MoviePlayer* player, const std::string& message) {
  if (player) player->RemoveErrorCallback({this, &TrialRoomVideoComponent::_errorHandler});
  engine::LogError("TrialRoomVideoComponent video error: {}", message);
  m_bNoVideo = true;
  if (player) player->Stop();
  // A failure while the video plays ends it; one before is acted on when playing is asked for.
  if (videoIsPlay && videoIsReady && !m_PlayVideoOver) _CallBackVideoOver(player);
}

void TrialRoomVideoComponent::_CallBackVideoOver(MoviePlayer*) {
  // Set before the callback, so that a listener asking IsPlayVideoOver already gets true.
  m_PlayVideoOver = true;
  m_uacVideoOver();
}

void TrialRoomVideoComponent::OnDestroy() {
  const GlobalManager* global = GlobalManager::Instance();
  // The player is shared: while NeedPlayEndingVideo is set it may already hold the ending film,
  // and stopping it here would cut into that.
  if (m_MoviePlayer && !(global && global->NeedPlayEndingVideo)) m_MoviePlayer->Stop();
}

}  // namespace game
