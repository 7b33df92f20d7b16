/*
 * Chooses which film KestrumVideoPlay prepares, by level, language and DLC, and leads the game
 * through its ending. Each step of the ending sets the callback that leads to the next one and
 * then prepares its film: the ending film, the film before the credits, the credits, and last a
 * fade to the start menu. PrepareLogoVideoWaitMovieScene enters that chain at the second film. The
 * ready actions of the second and third films play them only on the image given to
 * SetCacheRawImage.
 */
#include "game/scenes/video/game_video_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/menu/ui_main_menu_audio.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_option.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/kestrum_video_play.h"
#include "game/scenes/video/movie_player.h"

namespace game {

namespace {

/// A DLC video lies in the DLC's own folder, named with the language.
std::string DlcVideoUrl(const KestrumDLCData& dlc, const std::string& name) {
  // For a DLCMainResourcePath of StreamingAssets/dlc1 and the name Intro in English, this gives
  // dlc1/video/intro_en.webm below the streaming assets path. Only the name is put in lower case,
  // not the folder.
  return fmt::format("{}/{}/video/{}{}.webm", engine::StreamingAssetsPath(),
                     engine::ReplaceAll(dlc.DLCMainResourcePath, "StreamingAssets/", ""), engine::ToLower(name),
                     IsEnglishCurrent() ? "_en" : "_cn");
}

// The DLC in the save comes first; the tag of the running level is tried only when the save's ID
// has no data. The result is null when neither is known, so callers have to check it.
const KestrumDLCData* CurrentDlc() {
  GlobalManager* global = GlobalManager::Instance();
  GameSaveManager* save = GameSaveManager::Instance();
  if (!global || !save) return nullptr;
  if (const KestrumDLCData* dlc = global->DLCInfoIns.GetDlcData(save->GetCurrentDlcID())) return dlc;
  const GameMgr* level = GameMgr::GetInstance();
  return level ? global->DLCInfoIns.GetDlcData(level->DlcVersionTag) : nullptr;
}

}  // namespace

void GameVideoManager::Describe(engine::Type<GameVideoManager>& type) {
  type.Field("LstSceneToPlayMovie", &GameVideoManager::LstSceneToPlayMovie)
      .Field("StrBeforeCreditMovie", &GameVideoManager::StrBeforeCreditMovie)
      .Field("PathOfCreditVideo", &GameVideoManager::PathOfCreditVideo)
      .Field("LevelEndingVideoCNName", &GameVideoManager::LevelEndingVideoCNName)
      .Field("LevelEndingVideoENName", &GameVideoManager::LevelEndingVideoENName)
      .Field("LstLevelVideoClipName", &GameVideoManager::LstLevelVideoClipName)
      .Field("LstLevelVideoClipNameEng", &GameVideoManager::LstLevelVideoClipNameEng)
      .Field("Music_Control_Credit_Group", &GameVideoManager::Music_Control_Credit_Group)
      .Field("Music_Control_Credit_EndState", &GameVideoManager::Music_Control_Credit_EndState)
      .Field("UIEventCreditStart", &GameVideoManager::UIEventCreditStart)
      .Field("TrialRoomLoaded", &GameVideoManager::TrialRoomLoaded)
      .Method("PrepareLevelVideo", &GameVideoManager::PrepareLevelVideo)
      .Method("EndingVideoPrepare", &GameVideoManager::EndingVideoPrepare)
      .Method("PrepareLogoVideoWaitMovieScene", &GameVideoManager::PrepareLogoVideoWaitMovieScene)
      .Method("CleanVideoInfo", &GameVideoManager::CleanVideoInfo)
      .Method("ShowVideo", &GameVideoManager::ShowVideo)
      .Method("OverVideo", &GameVideoManager::OverVideo)
      .Method("VideoManagerKeyupEscape", &GameVideoManager::VideoManagerKeyupEscape)
      .Method("ResumeVideoPlay", &GameVideoManager::ResumeVideoPlay);
}

void GameVideoManager::OnWake() {
  // Both components live on this object, so sounds posted on object() and on Play()->object() go
  // to the same scene object.
  object().GetOrAdd<MoviePlayer>();
  m_kestrumVideoPlay = &object().GetOrAdd<KestrumVideoPlay>();
}

void GameVideoManager::OnStart() {
  m_kestrumVideoPlay = Get<KestrumVideoPlay>();
  // PrepareLevelVideo stores the level even when it finds no player, so a request made before this
  // point is repeated here.
  if (m_nLastPlayeLevel >= 0) PrepareLevelVideo(m_nLastPlayeLevel);
}

KestrumVideoPlay* GameVideoManager::Play() {
  if (!m_kestrumVideoPlay) m_kestrumVideoPlay = Get<KestrumVideoPlay>();
  return m_kestrumVideoPlay.Get();
}

// Returns an empty name for an ID outside the current language's list, which PrepareLevelVideo
// takes as nothing to prepare. In the mainland version, Level03_CN within a name becomes
// Level04_CN.
std::string GameVideoManager::LevelVideoName(int nLevelID) const {
  const std::vector<std::string>& names = IsEnglishCurrent() ? LstLevelVideoClipNameEng : LstLevelVideoClipName;
  if (nLevelID < 0 || nLevelID >= static_cast<int>(names.size())) return {};
  const GlobalManager* global = GlobalManager::Instance();
  return global && global->MainlandVersion ? engine::ReplaceAll(names[nLevelID], "Level03_CN", "Level04_CN")
                                           : names[nLevelID];
}

void GameVideoManager::PrepareLevelVideo(int nLevelID) {
  engine::LogInfo("GameVideoManager::PrepareLevelVideo() levelid = {}", nLevelID);
  m_nLastPlayeLevel = nLevelID;
  KestrumVideoPlay* play = Play();
  if (!play) return;
  if (GlobalManager::IsDlcGame()) {
    const GameSaveManager* save = GameSaveManager::Instance();
    engine::LogInfo("GameVideoManager::PrepareLevelVideo() CurrentDlcID = {}", save ? save->GetCurrentDlcID() : 0);
    const KestrumDLCData* dlc = CurrentDlc();
    const KestrumDlcLevelData* level = dlc ? dlc->GetDlcLevelData(nLevelID) : nullptr;
    // A DLC level without data prepares nothing; the name lists used further down serve the main
    // game only.
    if (!level) return;
    const std::string url = DlcVideoUrl(*dlc, level->PathOfLevelVideo);
    engine::LogInfo("GameVideoManager::PrepareLevelVideo() video strResPath = {}", url);
    return play->PrepareVideoByUrl(url);
  }
  // A level without a video prepares nothing: what was prepared before it, such as the film before the credits of an
  // ending, stays prepared.
  const std::string name = LevelVideoName(nLevelID);
  if (!name.empty()) play->PrepareVideoByUrl(name);
}

void GameVideoManager::PrepareDLCFlowStatusVideo(engine::Callback<> completeFinishCall, bool Next) {
  GlobalManager* global = GlobalManager::Instance();
  const FlowStatusLogic* step =
      !global ? nullptr : (Next ? global->GetNextFlowStatusLogic() : global->GetCurrentFlowStatusLogic());
  if (!step) return engine::LogInfo("[FlowStatus] PrepareDLCFlowStatusVideo currentFSL is null");
  const KestrumDLCData* dlc = CurrentDlc();
  KestrumVideoPlay* play = Play();
  if (!dlc || !play) return;
  // Set before preparing, so that readiness is not reported to an earlier action. With an empty
  // callback the earlier action stays in place.
  if (completeFinishCall) play->SetVideoReadyAction(std::move(completeFinishCall));
  play->PrepareVideoByUrl(DlcVideoUrl(*dlc, step->strParam1));
}

void GameVideoManager::EndingVideoPrepare() {
  const GameSaveManager* save = GameSaveManager::Instance();
  const TheLastQuestion* last = save ? save->GetLastQuestion() : nullptr;
  if (last && last->IsOtherActor) return;
  // Cleared again in _CreditVideoComplete; while it is set, the trial room's video component
  // leaves the player running when it is destroyed.
  if (GlobalManager* global = GlobalManager::Instance()) global->NeedPlayEndingVideo = true;
  PrepareEndingVideo();
}

void GameVideoManager::PrepareEndingVideo() {
  KestrumVideoPlay* play = Play();
  if (!play) return;
  play->SetVideoCompleteAction({this, &GameVideoManager::PrepareLogoVideo});
  play->PrepareVideoByUrl(IsEnglishCurrent() ? LevelEndingVideoENName : LevelEndingVideoCNName);
}

void GameVideoManager::PrepareLogoVideo() {
  engine::LogInfo("[GameVideoManager]PrepareLogoVideo");
  KestrumVideoPlay* play = Play();
  play->SetVideoReadyAction({this, &GameVideoManager::_playLogoVideoImmediately});
  // Takes the place of PrepareLogoVideo as the complete action; if that one stayed, the end of
  // this film would prepare the same film again.
  play->SetVideoCompleteAction({this, &GameVideoManager::_AfterLogoVideoMedicine});
  play->PrepareVideoByUrl(StrBeforeCreditMovie);
  // Asked for only with a cached image, the same condition under which the ready action starts the
  // film by itself.
  if (m_cacheRawImage) play->EndIfItFails();
}

void GameVideoManager::_playLogoVideoImmediately() {
  if (!m_cacheRawImage) return;
  Play()->PlayVideo(m_cacheRawImage.Get());
  _LogoVideoPlayAction();
}

void GameVideoManager::_LogoVideoPlayAction() {
  engine::LogInfo("[GameVideoManager]_LogoVideoPlayAction");
  if (KestrumVideoPlay* play = Play()) engine::Audio::Get().PostEvent(UIEventCreditStart, &play->object());
}

// Goes on to _AfterLogoVideoOthers, so this path differs from that of
// PrepareLogoVideoWaitMovieScene in clearing the name answers and dispatching the finish event
// first.
void GameVideoManager::_AfterLogoVideoMedicine() {
  engine::LogInfo("[GameVideoManager]_AfterLogoVideoMedicine and CleanNameAnswerData");
  if (GameSaveManager* save = GameSaveManager::Instance()) save->CleanNameAnswerData();
  if (EventManager* events = EventManager::Instance())
    events->DispatchEvent(GameFinishEvent(GameFinishEvent::EVENT_ID_Game_Finish_MEDICINE));
  _AfterLogoVideoOthers();
}

void GameVideoManager::_AfterLogoVideoOthers() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetGameFinished();
  _PrepareCreditVideo();
}

void GameVideoManager::_PrepareCreditVideo() {
  KestrumVideoPlay* play = Play();
  play->SetVideoReadyAction({this, &GameVideoManager::_PlayCreditVideo});
  play->SetVideoCompleteAction({this, &GameVideoManager::_CreditVideoComplete});
  play->PrepareVideoByUrl(PathOfCreditVideo);
  // The music for the credits comes from the two events that _PlayCreditVideo posts, not from the
  // film.
  play->SetSoundPlayDeny(true);
  if (m_cacheRawImage) play->EndIfItFails();
}

void GameVideoManager::_PlayCreditVideo() {
  if (!m_cacheRawImage) return;
  // Marks the credits as running, so that CleanVideoInfo, if called before they end, also puts
  // their music switch into its end state.
  m_bCreditVideo = true;
  Play()->PlayVideo(m_cacheRawImage.Get());
  engine::Audio::Get().PostEvent(engine::SoundId("Play_Mus_Credits"), &object());
  engine::Audio::Get().PostEvent(engine::SoundId("Play_Mus_Credits_Movie"), &object());
}

void GameVideoManager::_CreditVideoComplete() {
  GlobalManager* global = GlobalManager::Instance();
  if (global) global->MovieBeforeCredit = false;
  // Cleared before CleanVideoInfo below, which would otherwise set the same switch a second time.
  m_bCreditVideo = false;
  engine::Audio::Get().SetSwitch(Music_Control_Credit_Group, Music_Control_Credit_EndState, &Play()->object());
  if (global) global->NeedPlayEndingVideo = false;
  CleanVideoInfo();
  // Without a GlobalManager there is no scene name to go to, and the chain ends without a fade.
  if (global) Initiate::Fade(global->StartMenuSceneName);
}

void GameVideoManager::PrepareLogoVideoWaitMovieScene() {
  KestrumVideoPlay* play = Play();
  if (!play) return;
  play->SetVideoCompleteAction({this, &GameVideoManager::_AfterLogoVideoOthers});
  // This path sets no ready action that plays the film, so the credit sound is tied to the play
  // action instead.
  play->SetVideoPlayAction({this, &GameVideoManager::_LogoVideoPlayAction});
  play->PrepareVideoByUrl(StrBeforeCreditMovie);
}

void GameVideoManager::CleanVideoInfo() {
  KestrumVideoPlay* play = Play();
  if (play) play->CleanVideoInfo();
  if (m_bCreditVideo && play)
    engine::Audio::Get().SetSwitch(Music_Control_Credit_Group, Music_Control_Credit_EndState, &play->object());
}

void GameVideoManager::ShowVideo(bool bActive) {
  if (KestrumVideoPlay* play = Play()) play->EnableVideo(bActive);
}

void GameVideoManager::PlayVideo(engine::RawImage* rawImg) {
  KestrumVideoPlay* play = Play();
  if (!play) return;
  // The menu's volume slider is applied before the film starts; with no menu or slider the volume
  // stays as it was last set.
  if (const UIMainMenuComponent* menu = engine::FindComponent<UIMainMenuComponent>();
      menu && menu->MainMenuOption && menu->MainMenuOption->AudioScroll)
    play->SetAudioSourceVolumn(menu->MainMenuOption->AudioScroll->GetCurrentRate());
  play->PlayVideo(rawImg);
}

void GameVideoManager::OverVideo() {
  if (KestrumVideoPlay* play = Play()) play->OverVideo();
}

void GameVideoManager::SetAudioSourceVolumn(float fVolumn) {
  if (KestrumVideoPlay* play = Play()) play->SetAudioSourceVolumn(fVolumn);
}

void GameVideoManager::VideoManagerKeyupEscape() {
  if (KestrumVideoPlay* play = Play()) play->VideoKeyUpEscape();
}

void GameVideoManager::ResetToPlay(bool bPlay) {
  KestrumVideoPlay* play = Play();
  if (!play) return;
  if (bPlay)
    play->ResetToPlay();
  else
    play->StopPlaying();
}

void GameVideoManager::ResumeVideoPlay() {
  if (KestrumVideoPlay* play = Play()) play->ForceVideoToPlay();
}

bool GameVideoManager::IsSceneContainPlayList(const std::string& strSceneName) const {
  return std::find(LstSceneToPlayMovie.begin(), LstSceneToPlayMovie.end(), strSceneName) != LstSceneToPlayMovie.end();
}

// Set this before the ending film finishes: PrepareLogoVideo and _PrepareCreditVideo look at it,
// and without an image their films are prepared but their ready actions play nothing.
void GameVideoManager::SetCacheRawImage(engine::RawImage* rImage) { m_cacheRawImage = rImage; }

bool GameVideoManager::IsPrepared() const {
  // Reads the stored reference directly because Play() is not const; if the reference is empty
  // this answers false instead of looking for the component.
  KestrumVideoPlay* play = m_kestrumVideoPlay.Get();
  return play && play->IsPrepared();
}

void GameVideoManager::StopMoviePlayer() {
  KestrumVideoPlay* play = Play();
  // Stops the MoviePlayer itself, going past KestrumVideoPlay, unlike ResetToPlay(false).
  if (MoviePlayer* player = play ? play->movie_player() : nullptr) player->Stop();
}

}  // namespace game
