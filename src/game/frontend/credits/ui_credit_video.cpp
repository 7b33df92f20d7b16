/*
 * Plays one video with the credits music beside it and then fades to the start menu. OnStart
 * registers callbacks and prepares the video, _readyVideo starts picture and music, and OnFrame
 * watches the menu background and the keys. However the video ends, _finishVideo stops the music
 * and leaves, and m_bFinished lets only its first call through.
 */
#include "game/frontend/credits/ui_credit_video.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "game/framework/fader.h"
#include "game/framework/global_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/scenes/video/kestrum_video_play.h"
#include "game/scenes/video/ui_video_player_component.h"

namespace game {

void UICreditVideo::Describe(engine::Type<UICreditVideo>& type) {
  type.Field("PathOfCreditVideo", &UICreditVideo::PathOfCreditVideo)
      .Field("VideoPlayCom", &UICreditVideo::VideoPlayCom)
      .Field("Music_Control_Credit_Group", &UICreditVideo::Music_Control_Credit_Group)
      .Field("Music_Control_Credit_StartState", &UICreditVideo::Music_Control_Credit_StartState)
      .Field("Music_Control_Credit_EndState", &UICreditVideo::Music_Control_Credit_EndState)
      .Field("UIEventCreditStart", &UICreditVideo::UIEventCreditStart)
      .Field("creditVideoPlay", &UICreditVideo::creditVideoPlay)
      .Method("OnClickCloseBtn", &UICreditVideo::OnClickCloseBtn)
      .Method("Resume_Or_Pause_VideoAndSound", &UICreditVideo::Resume_Or_Pause_VideoAndSound);
}

// Null means that the video manager has no player, and callers then mostly fall back to this
// component's own object. Nothing is cached, so each caller sees the player as it is at that
// moment.
engine::SceneObject* UICreditVideo::MusicObject() {
  const GameVideoManager* videos = GameVideoManager::Instance();
  KestrumVideoPlay* play = videos ? videos->GetKestrumVideoPlay() : nullptr;
  return play ? &play->object() : nullptr;
}

void UICreditVideo::OnStart() {
  // With only VideoPlayCom set, the key press in OnFrame still reaches the player that is started
  // here.
  if (!creditVideoPlay) creditVideoPlay = VideoPlayCom;
  if (VideoPlayCom) {
    // The callbacks are registered before the preparation starts, so a result reported at once
    // still finds them.
    VideoPlayCom->RegisteVideo({this, &UICreditVideo::_readyVideo}, {this, &UICreditVideo::_finishVideo}, nullptr,
                               {this, &UICreditVideo::_creditVideoError});
    VideoPlayCom->StartToPrepareVideoByPath(PathOfCreditVideo);
  } else {
    // Without a player no callback would come, so the scene finishes at once.
    _finishVideo();
  }
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->StopMoviePlayer();
}

void UICreditVideo::_readyVideo() {
  if (VideoPlayCom) VideoPlayCom->PlayVideo();
  engine::Audio& audio = engine::Audio::Get();
  engine::SceneObject* music = MusicObject();
  if (music) engine::LogError("two video ready");
  audio.PostEvent(engine::SoundId("Play_Mus_Credits"), music ? music : &object());
  audio.PostEvent(engine::SoundId("Play_Mus_Credits_Movie"), music ? music : &object());
  // The switch is set only on the manager's player; the component's own object gets the two events
  // alone.
  if (music) audio.SetSwitch(Music_Control_Credit_Group, Music_Control_Credit_StartState, music);
}

void UICreditVideo::OnFrame() {
  if (!optionBG) {
    optionBG = object().Top().Find("MainMenu_exclude/BG");
    if (!optionBG)
      return engine::LogError(
          "scene 'credit' error -> listen 'mainmenu_exclude' activeself failed,the object not exits");
  }
  // Only a change is passed on, so a background that stays open for many frames causes one call.
  if (optionBG->IsActive() != optionBGOriginActive) {
    optionBGOriginActive = optionBG->IsActive();
    Resume_Or_Pause_VideoAndSound(optionBGOriginActive);
  }
  // A key that is already down when the scene opens counts too. The flag makes a key held for 60
  // frames end the video once.
  if (m_bKeyEnded || !(engine::Input::IsAnyKeyHeld() || engine::Input::WasAnyKeyPressed())) return;
  m_bKeyEnded = true;
  if (creditVideoPlay)
    creditVideoPlay->__CallBackVideoOver();
  else
    _finishVideo();
}

void UICreditVideo::_finishVideo() {
  // The end of the video, a key and the close button may all come; the game leaves once.
  if (std::exchange(m_bFinished, true)) return;
  engine::Audio& audio = engine::Audio::Get();
  engine::SceneObject* music = MusicObject();
  // The stop event goes to the object chosen by the same rule as in _readyVideo.
  if (music) {
    engine::LogError("two video finish");
    audio.PostEvent(engine::SoundId("Stop_Mus_Credits"), music);
    audio.SetSwitch(Music_Control_Credit_Group, Music_Control_Credit_EndState, music);
  } else {
    audio.PostEvent(engine::SoundId("Stop_Mus_Credits"), &object());
  }
  GlobalManager* global = GlobalManager::Instance();
  if (global) global->NeedPlayEndingVideo = false;
  if (global) Initiate::Fade(global->StartMenuSceneName);
}

void UICreditVideo::OnClickCloseBtn() {
  // Cleared here as well, because _finishVideo returns early once the scene has finished.
  if (GlobalManager* global = GlobalManager::Instance()) global->NeedPlayEndingVideo = false;
  _finishVideo();
}

void UICreditVideo::Resume_Or_Pause_VideoAndSound(bool pause) {
  if (VideoPlayCom) VideoPlayCom->PlayOrPause(pause);
}

// Stops music on the manager's player even when the object is disabled without passing through
// _finishVideo.
void UICreditVideo::OnDisable() {
  if (engine::SceneObject* music = MusicObject())
    engine::Audio::Get().PostEvent(engine::SoundId("Stop_Mus_Credits"), music);
}

}  // namespace game
