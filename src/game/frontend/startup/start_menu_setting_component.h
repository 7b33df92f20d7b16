/*
 * Declares the component that drives the start-up scene through engine hooks, button handlers,
 * loading callbacks and a set of state flags. The two logo videos have parallel handlers for
 * ready, play, over and error, and much of their progress is held in flags rather than passed
 * along in calls. The inline handlers show the pattern: a ready handler records a flag, while a
 * play handler sets the alpha of the cover. The agreement panel hides itself and then reports back
 * through PlayerAgreeLicense or PlayerCloseLicense.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace game {

class GameSaveManager;
class Input_LanguageSetting;
class KestrumGameSaveData;
class StartMenuUserLicense;
class UIVideoPlayerComponent;

/// Runs the start-up scene: waits for the save, applies its language and volume, loads the bundles, plays the logos and
/// notices and ends in the start menu, or on the very first start in a new game.
class StartMenuSettingComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<StartMenuSettingComponent>& type);
  static StartMenuSettingComponent* instance();
  /// Whether a system language such as "zh_CN" is Chinese.
  static bool IsChineseLocale(const std::string& locale);
  /// Only web addresses of http and https are opened.
  static bool IsOpenableWebAddress(const std::string& address);

  StartMenuSettingComponent();
  // The destructor must be defined where Input_LanguageSetting is a complete type, because the
  // unique_ptr member deletes it and this header only declares the class.
  ~StartMenuSettingComponent() override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  void OnCallBackInit(KestrumGameSaveData* record, bool success);
  // The load and save callbacks do nothing, so only OnCallBackInit can react to the save's state.
  void OnCallBackLoad(KestrumGameSaveData*) {}
  void OnCallBackSave() {}
  void StartNewGameFromStartMenu();
  void StartMenuMusic();
  void StopMenuMusic();
  void StopNextLogoMusic();
  void OnClickChinese();
  void OnClickEnglish();
  void OnClickMouse();
  void OnClickController();
  void OnClickStart();
  void AtFirst_SetSystemLanguage();
  // Asks the engine for the locale on each call and keeps no result. The decision itself lies in
  // the static IsChineseLocale, which can be used with any locale string.
  bool CheckSystemLanguageIsChinese() const { return IsChineseLocale(engine::SystemLocale()); }
  void OnClickUserLicense();
  void OnClickSecretLicense();
  void PlayPreventAddiction(bool isFirstGame, engine::Callback<> callback);
  // Called by the agreement panel after it has deactivated its own object, so the panel is already
  // hidden when this runs.
  void PlayerAgreeLicense();
  // Closing the agreement brings the main menu back and does nothing else; in particular it does
  // not count as agreeing.
  void PlayerCloseLicense() { _showStartMainMenu(true); }
  // Has no effect, whatever the argument; callers cannot show or hide the agreement link through
  // it.
  void ShowBtnUserLicense(bool) {}
  /// The underline below the agreement link, as long as the current language needs.
  void WriteLicenseUnderline() const;

  engine::Ref<engine::Image> ImageBlack;
  engine::Ref<engine::Text> TxtChinese, TxtEnglish, TxtMouse, TxtController, TxtStart, TxtHeadSet;
  std::string TagChinese, TagEnglish, TagMouse, TagController, TagStart, TagHeadSet;
  engine::Ref<engine::Button> BtnChinese, BtnEnglish, BtnMouse, BtnController, BtnContinue;
  float FadeBackgroundTime = 1;
  float FadeHeadphoneTime = 2;
  float FadeDisclaimerTextTime = 1;
  bool m_bStartFadeInDisclaimerText = false;
  bool m_bStartFadeOutDisclaimerText = false;
  float m_fDisclaimerFadeTime = 0;
  // This default holds unless the scene's data or code replaces it.
  std::string StrNextSceneName = "TrialRoom";
  std::string StrDlcStartSceneName;
  int StartLevelID = 0;
  engine::Ref<engine::SceneObject> StartMainMenu;
  engine::Ref<engine::SceneObject> HeadPhoneObj;
  std::vector<engine::Ref<engine::SceneObject>> LstFadeObjectFirst;
  std::vector<engine::Ref<engine::SceneObject>> LstFadeObjectSecond;
  // The two ends of the cover's alpha. Both play handlers pass AlphaPos to SetCoverAlpha, so with
  // the default of 0 the cover becomes fully transparent when a logo video starts.
  float AlphaPos = 0;
  float AlphaNeg = 1;
  engine::SoundId UIEventBgMusicStart, UIEventBgMusicOver, UIEventMenuStart, UIEventMenuOver;
  engine::Ref<UIVideoPlayerComponent> NextVideoComponent;
  engine::Ref<UIVideoPlayerComponent> GameVideoComponent;
  engine::Ref<engine::SceneObject> PreventAddiction_Img;
  std::vector<engine::Ref<engine::Texture>> PreventAddiction_List;
  // A whole number, unlike the float times above, so it cannot hold a fraction such as 2.5.
  int PreventAddiction_Interval = 3;
  engine::Ref<StartMenuUserLicense> UserLicenseObject;
  engine::Ref<engine::SceneObject> BtnUserLicense, BtnSecretLicense;
  engine::Ref<engine::SceneObject> TxtAbLoaded;
  std::string NextVideoName;
  std::string GameVideoCNName, GameVideoENName;
  float TimeToPlayNextVideo = 0;
  float UpdateDelayTime = 0;
  engine::Ref<engine::Text> TxtDisclaimerText;
  bool m_bFadeBackground = false, m_bFadeLanguage = false, m_bFadeHeadPhoneIn = false;
  float m_fCurFadeBackgroundTime = 0;
  float m_fCurFadeHeadPhoneTime = 0;
  // State of the game logo video. The flags are independent of each other, so a handler that sets
  // one leaves the rest as they were.
  bool m_bGameVideoReady = false, m_bNeedPlayGameVideo = false, m_bGameVideoOver = false, m_bGameVideoError = false,
       m_bStartPrepareGameVideo = false;
  int m_nCurrentAbLoaded = 0;
  // The same kind of flags for the next-logo video. _nextVideoReady sets m_bNextVideoReady and
  // starts nothing, so whatever plays the video has to look at the flag.
  bool m_bDelayReadyNextVideo = false, m_bNextVideoReady = false, m_bNeedPlayNextVideo = false,
       m_bNextVideoError = false;
  engine::Ref<engine::Text> SaveDataBrokenText;
  // m_bMovieMaterial starts as true while the two beside it start as false, so a check of all
  // three waits at first only for the level pictures and the scene.
  bool m_bLevelPicture = false, m_bScene = false, m_bMovieMaterial = true;

 private:
  // The callback is taken by value, so the routine has its own copy and does not depend on the
  // caller's object staying alive.
  engine::Routine PreventAddiction(bool isFirstGame, engine::Callback<> callback);
  // The fallback is a view and owns no characters; the string behind it must live at least until
  // the call returns.
  void PostMusic(const engine::SoundId& configured, std::string_view fallback);
  void SetCoverAlpha(float alpha);
  void _changeInputManagerInfo();
  /// The phone layout of the setting panel, the agreement panel and the two links.
  void LayOutForPhone();
  void _changeInfoByLanguage(bool chinese);
  void _startFadeLanguage();
  void _readyNextVideoSetting();
  void _readyVideoByLanguage();
  void _PlayGameLogoVideo();
  // Clears the cover at the moment of playing rather than when the video is ready, so the cover's
  // alpha is untouched by _nextVideoReady.
  void _nextLogoVideoPlay() { SetCoverAlpha(AlphaPos); }
  void _gameLogoVideoPlay() { SetCoverAlpha(AlphaPos); }
  void _nextLogoVideoOver();
  void _nextVideoError();
  void _nextVideoReady() { m_bNextVideoReady = true; }
  void _gameVideoReady();
  void _gameVideoError();
  void _gameVideoOver();
  void _acABLevelPictureLoaded();
  void _acABSceneLoaded();
  void _acABMovieMaterialLoaded();
  void _acABLoaded();
  void _acABDLCScene(std::uint32_t appid);
  void _acABDLCRes(std::uint32_t appid);
  void _changeStep();
  void _headPhoneStartFadeIn();
  void _enterTrialRoom();
  void _showStartMainMenu(bool show);
  void _fadeOutDisclaimerText();
  void _afterPreventAddiction();
  void OpenWebAddressOfKey(std::string_view key) const;
  bool IsFirstStart() const;

  engine::Ref<GameSaveManager> m_gameSaveMgr;
  // Owned here and destroyed with the component, so a raw pointer handed out elsewhere must be
  // given up before that.
  std::unique_ptr<Input_LanguageSetting> input;
};

}  // namespace game
