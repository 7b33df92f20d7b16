/*
 * Runs the start page from the loaded save to the main menu or, on a first start, into a new game.
 * OnStart obtains the save record; OnCallBackInit applies its language and volume, requests the
 * asset bundles and picks the path. OnFrame then works through flags for the language fade, first
 * logo film, disclaimer, second logo film and headphone notice, while film and bundle callbacks
 * raise the flags it waits for. Second film and bundles may finish in either order; the later one
 * calls _changeStep. The language fade, the closing fade and the wait before the first film share
 * one timer.
 */
#include "game/frontend/startup/start_menu_setting_component.h"

#include "engine//animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/frontend/dlc/ui_main_menu_dlc_menu.h"
#include "game/frontend/startup/start_menu_user_license.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/page_handlers.h"
#include "game/input/kestrum_input_manager.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/ui_video_player_component.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/layout/android_layout.h"
#include "game/timeline/coverage/actor_voice_collector.h"

namespace game {

namespace {
// PostMusic looks for this anywhere in the active scene's name, so a longer name that contains it
// matches too.
constexpr std::string_view kStartScene = "BeforeGameSetting";
/// Alpha steps of the age notice.
constexpr float kNoticeFadeSeconds = 1.5f;
/// The master volume is stored as a rate and played on a scale of 60.
constexpr float kVolumeScale = 60;
/// The font size of the agreement and privacy links.
constexpr int kLicenseLinkFontSize = 30;
/// The line that takes the damaged save's place when the save was left unread.
constexpr const char* kSaveUnreadableKey = "Start_SaveNotRead";

using Tag = LocalizationManager::LocalizationLanguageTag;

void SetText(const engine::Ref<engine::Text>& text, const std::string& key) {
  if (text) text->SetText(LocalizedOrKey(key));
}

void SetLanguage(Tag tag) {
  if (LocalizationManager* words = LocalizationManager::Instance()) words->SetCurrentLanuage(tag);
}

// Nobody is told when the fade ends: OnFrame measures each step with its own timer, so a step and
// its fade have to take their length from the same field.
void FadeObject(const engine::Ref<engine::SceneObject>& object, float alpha, float seconds) {
  if (object) engine::Tween::FadeTo(object.Get(), alpha, {.seconds = seconds});
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}
}  // namespace

StartMenuSettingComponent* StartMenuSettingComponent::instance() {
  return engine::Published<StartMenuSettingComponent>().Get();
}

// The search may match only at position 0, which makes it a prefix test on a lower-case copy:
// "zh-CN" and "ZH_TW" pass, "en-US" and an empty locale do not.
bool StartMenuSettingComponent::IsChineseLocale(const std::string& locale) {
  const std::string lower = engine::ToLower(locale);
  return lower.rfind("zh", 0) == 0;
}

// The scheme is compared in lower case, so capitals in it are accepted, while the forbidden
// characters are searched for in the address as given. One blank, quote or shell sign anywhere
// refuses the whole address, and so does a missing scheme, which covers the empty string.
bool StartMenuSettingComponent::IsOpenableWebAddress(const std::string& address) {
  const std::string lower = engine::ToLower(address);
  const bool scheme = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
  return scheme && address.find_first_of(" \t\r\n\"'`;|&$<>\\") == std::string::npos;
}

// The strings are the names under which members are bound, separate from the C++ names: renaming a
// member in C++ leaves its binding intact as long as the string stays.
void StartMenuSettingComponent::Describe(engine::Type<StartMenuSettingComponent>& type) {
  type.Field("ImageBlack", &StartMenuSettingComponent::ImageBlack)
      .Field("TxtChinese", &StartMenuSettingComponent::TxtChinese)
      .Field("TxtEnglish", &StartMenuSettingComponent::TxtEnglish)
      .Field("TxtMouse", &StartMenuSettingComponent::TxtMouse)
      .Field("TxtController", &StartMenuSettingComponent::TxtController)
      .Field("TxtStart", &StartMenuSettingComponent::TxtStart)
      .Field("TxtHeadSet", &StartMenuSettingComponent::TxtHeadSet)
      .Field("TagChinese", &StartMenuSettingComponent::TagChinese)
      .Field("TagEnglish", &StartMenuSettingComponent::TagEnglish)
      .Field("TagMouse", &StartMenuSettingComponent::TagMouse)
      .Field("TagController", &StartMenuSettingComponent::TagController)
      .Field("TagStart", &StartMenuSettingComponent::TagStart)
      .Field("TagHeadSet", &StartMenuSettingComponent::TagHeadSet)
      .Field("BtnChinese", &StartMenuSettingComponent::BtnChinese)
      .Field("BtnEnglish", &StartMenuSettingComponent::BtnEnglish)
      .Field("BtnMouse", &StartMenuSettingComponent::BtnMouse)
      .Field("BtnController", &StartMenuSettingComponent::BtnController)
      .Field("BtnContinue", &StartMenuSettingComponent::BtnContinue)
      .Field("FadeBackgroundTime", &StartMenuSettingComponent::FadeBackgroundTime)
      .Field("FadeHeadphoneTime", &StartMenuSettingComponent::FadeHeadphoneTime)
      .Field("FadeDisclaimerTextTime", &StartMenuSettingComponent::FadeDisclaimerTextTime)
      .Field("StrNextSceneName", &StartMenuSettingComponent::StrNextSceneName)
      .Field("StrDlcStartSceneName", &StartMenuSettingComponent::StrDlcStartSceneName)
      .Field("StartLevelID", &StartMenuSettingComponent::StartLevelID)
      .Field("StartMainMenu", &StartMenuSettingComponent::StartMainMenu)
      .Field("HeadPhoneObj", &StartMenuSettingComponent::HeadPhoneObj)
      .Field("LstFadeObjectFirst", &StartMenuSettingComponent::LstFadeObjectFirst)
      .Field("LstFadeObjectSecond", &StartMenuSettingComponent::LstFadeObjectSecond)
      .Field("AlphaPos", &StartMenuSettingComponent::AlphaPos)
      .Field("AlphaNeg", &StartMenuSettingComponent::AlphaNeg)
      .Field("UIEventBgMusicStart", &StartMenuSettingComponent::UIEventBgMusicStart)
      .Field("UIEventBgMusicOver", &StartMenuSettingComponent::UIEventBgMusicOver)
      .Field("UIEventMenuStart", &StartMenuSettingComponent::UIEventMenuStart)
      .Field("UIEventMenuOver", &StartMenuSettingComponent::UIEventMenuOver)
      .Field("NextVideoComponent", &StartMenuSettingComponent::NextVideoComponent)
      .Field("GameVideoComponent", &StartMenuSettingComponent::GameVideoComponent)
      .Field("PreventAddiction_Img", &StartMenuSettingComponent::PreventAddiction_Img)
      .Field("PreventAddiction_List", &StartMenuSettingComponent::PreventAddiction_List)
      .Field("PreventAddiction_Interval", &StartMenuSettingComponent::PreventAddiction_Interval)
      .Field("UserLicenseObject", &StartMenuSettingComponent::UserLicenseObject)
      .Field("BtnUserLicense", &StartMenuSettingComponent::BtnUserLicense)
      .Field("BtnSecretLicense", &StartMenuSettingComponent::BtnSecretLicense)
      .Field("TxtAbLoaded", &StartMenuSettingComponent::TxtAbLoaded)
      .Field("NextVideoName", &StartMenuSettingComponent::NextVideoName)
      .Field("GameVideoCNName", &StartMenuSettingComponent::GameVideoCNName)
      .Field("GameVideoENName", &StartMenuSettingComponent::GameVideoENName)
      .Field("TimeToPlayNextVideo", &StartMenuSettingComponent::TimeToPlayNextVideo)
      .Field("UpdateDelayTime", &StartMenuSettingComponent::UpdateDelayTime)
      .Field("TxtDisclaimerText", &StartMenuSettingComponent::TxtDisclaimerText)
      .Field("SaveDataBrokenText", &StartMenuSettingComponent::SaveDataBrokenText)
      .Method("StartNewGameFromStartMenu", &StartMenuSettingComponent::StartNewGameFromStartMenu)
      .Method("OnClickChinese", &StartMenuSettingComponent::OnClickChinese)
      .Method("OnClickEnglish", &StartMenuSettingComponent::OnClickEnglish)
      .Method("OnClickMouse", &StartMenuSettingComponent::OnClickMouse)
      .Method("OnClickController", &StartMenuSettingComponent::OnClickController)
      .Method("OnClickStart", &StartMenuSettingComponent::OnClickStart)
      .Method("OnClickUserLicense", &StartMenuSettingComponent::OnClickUserLicense)
      .Method("OnClickSecretLicense", &StartMenuSettingComponent::OnClickSecretLicense)
      .Method("PlayerAgreeLicense", &StartMenuSettingComponent::PlayerAgreeLicense)
      .Method("PlayerCloseLicense", &StartMenuSettingComponent::PlayerCloseLicense);
}

// Constructor and destructor are defined here, where the handler type that `input` owns is
// complete, as its deletion requires.
StartMenuSettingComponent::StartMenuSettingComponent() = default;
StartMenuSettingComponent::~StartMenuSettingComponent() = default;

// Publishes the component so that instance() can find it; whatever calls instance() earlier does
// not get this one.
void StartMenuSettingComponent::OnWake() { engine::Published<StartMenuSettingComponent>() = this; }

// Leaves DLC mode and puts the page's input handler on the stack. The handler is built on the
// first enable only and reused afterwards, so buttons exchanged later would not reach it.
void StartMenuSettingComponent::OnEnable() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetDlcGame(false);
  if (!input) {
    input = std::make_unique<Input_LanguageSetting>();
    if (BtnChinese) input->chinese = &BtnChinese->object();
    if (BtnEnglish) input->english = &BtnEnglish->object();
    if (BtnContinue) input->start = &BtnContinue->object();
  }
  // Only a raw pointer is handed over and ownership stays with `input`. OnDisable takes the
  // handler off again; OnClickStart already does so when the language is confirmed.
  InputModuleManager::Push(input.get());
  if (GlobalManager* global = GlobalManager::Instance()) global->UnloadAssetBundle(true);
}

void StartMenuSettingComponent::OnDisable() {
  if (input) InputModuleManager::Pop(input.get());
  if (NextVideoComponent) NextVideoComponent->DestroyVideo();
  if (GameVideoComponent) GameVideoComponent->DestroyVideo();
}

// False also when there is no manager or no record, so without a save the page follows the path of
// a returning player. The manager is fetched in OnStart; before that the answer is false.
bool StartMenuSettingComponent::IsFirstStart() const {
  const KestrumGameSaveData* record = m_gameSaveMgr ? m_gameSaveMgr->GetSaveData() : nullptr;
  return record && record->IsPlayerFirstSetting;
}

// If the save is already initialised, OnCallBackInit is called directly; otherwise it is
// registered and runs when the save manager reports. The rest of this method therefore cannot
// count on the record having been applied.
void StartMenuSettingComponent::OnStart() {
  SetText(TxtChinese, TagChinese);
  SetText(TxtEnglish, TagEnglish);
  _changeInputManagerInfo();
  if (!m_gameSaveMgr) m_gameSaveMgr = GameSaveManager::Instance();
  if (m_gameSaveMgr && m_gameSaveMgr->IsGameSaveDataInitSuccess()) {
    OnCallBackInit(m_gameSaveMgr->GetSaveData(), true);
    engine::LogInfo("[StartMenuSetting] GameSaveData already InitSuccess");
  } else if (m_gameSaveMgr) {
    m_gameSaveMgr->RegisteCallBackEvent({this, &StartMenuSettingComponent::OnCallBackLoad},
                                        {this, &StartMenuSettingComponent::OnCallBackSave},
                                        {this, &StartMenuSettingComponent::OnCallBackInit});
    engine::LogInfo("[StartMenuSetting] m_gameSaveMgr RegisteCallBackEvent");
  } else {
    engine::LogInfo("[StartMenuSetting] m_gameSaveMgr still null");
  }
  // _readyNextVideoSetting raises NotPlayLogoVideo once the logos have been set up, so a later
  // visit goes straight to the menu. This check stands outside the branches above, so the menu
  // appears even while the save is still awaited.
  if (const GlobalManager* global = GlobalManager::Instance(); global && global->NotPlayLogoVideo) {
    SetCoverAlpha(AlphaPos);
    _showStartMainMenu(true);
    StartMenuMusic();
  }
  if (Android_Layout::IsPhoneScreen()) LayOutForPhone();
  const KestrumGameSaveData* record = m_gameSaveMgr ? m_gameSaveMgr->GetSaveData() : nullptr;
  // A record with level choice open counts as having the tutorial behind it: a count of 0 or 1 is
  // lifted to 2, and higher counts stay.
  if (record && record->OpenLevelChoose && GlobalData::GetTutorialFinishCounts() <= 1)
    GlobalData::SetTutorialFinsihCounts(2);
  // The label is expected as the first child of each link. Registering it lets the text follow a
  // change of language; a link without children is passed over.
  for (const engine::Ref<engine::SceneObject>& link : {BtnUserLicense, BtnSecretLicense})
    if (link && link->ChildCount() > 0)
      if (LocalizationUIText* label = link->Child(0)->Get<LocalizationUIText>()) label->RegisterChangeCallback();
}

void StartMenuSettingComponent::LayOutForPhone() {
  Android_Layout& layout = *Android_Layout::Instance();
  layout.ChangeSettingPanelLayout(object().Find("SettingPanel"));
  layout.UserLicenseChildBtn(engine::ObjectOf(UserLicenseObject.Get()));
  layout.UserLicenseBtn(BtnUserLicense.Get(), kLicenseLinkFontSize);
  layout.SecretLicenseBtn(BtnSecretLicense.Get(), kLicenseLinkFontSize);
}

// Applies the record, starts the loading and then takes one of three ways: straight to the menu
// when the logos were already shown, the language step on a first start, or the logo films for a
// returning player. Without a record nothing happens, not even the bundle requests.
void StartMenuSettingComponent::OnCallBackInit(KestrumGameSaveData* record, bool) {
  engine::LogInfo("[StartMenuSetting] OnCallBackInit start");
  if (!record) return;
  if (LocalizationManager* words = LocalizationManager::Instance()) words->currentLanguageID = record->Language;
  // 1 is English and 0 Chinese, the same numbers that _readyVideoByLanguage uses. The click
  // handlers are reused so that the language, buttons, texts and saved choice all change together;
  // another number leaves these alone.
  if (record->Language == 1) OnClickEnglish();
  if (record->Language == 0) OnClickChinese();
  // A stored rate of 0.5 is sent as 30, and 1 as 60.
  engine::Audio::Get().SetParameter("Volume", record->SoundVolumn * kVolumeScale);
  engine::LogInfo("OnCallBackInit call");
  GlobalManager* global = GlobalManager::Instance();
  if (global) {
    // The three base bundles report to separate callbacks, which _acABLoaded joins. The DLC
    // bundles carry their id to the callback and are not part of what the start page waits for.
    global->LoadAsynData(global->LevelPictureABPath, {this, &StartMenuSettingComponent::_acABLevelPictureLoaded});
    global->LoadAsynData(global->LevelSceneABPath, {this, &StartMenuSettingComponent::_acABSceneLoaded});
    global->LoadAsynData(global->AssetBundleMoviePath, {this, &StartMenuSettingComponent::_acABMovieMaterialLoaded});
    for (const KestrumDLCData& dlc : global->DLCInfoIns.LstDlcData) {
      global->LoadAsynData(dlc.GetDlcScenePath(), {this, &StartMenuSettingComponent::_acABDLCScene}, dlc.DLCAppid);
      global->LoadAsynData(dlc.GetDlcResourcePath(), {this, &StartMenuSettingComponent::_acABDLCRes}, dlc.DLCAppid);
    }
    // The DLC load counts as finished at once, except in a store version that runs from stream
    // assets; there the flag is left as it is.
    if (!(m_gameSaveMgr && m_gameSaveMgr->IsStoreVersion && global->IsStreamAsset()))
      global->DLCInfoIns.DLCLoadFinished = true;
  } else {
    engine::LogInfo("StartMenuSettingComponent DLCInfoIns is null");
  }
  if (global && global->NotPlayLogoVideo) {
    engine::LogInfo("[StartMenuSetting] NotPlayLogoVideo true");
    SetCoverAlpha(AlphaPos);
    _showStartMainMenu(true);
    StartMenuMusic();
    return;
  }
  engine::LogInfo("[StartMenuSetting] NotPlayLogoVideo false");
  // The flag is inverted on purpose of order: on a first start the age notice is passed over here
  // and comes from PlayerAgreeLicense instead, while a returning player gets it now. In both cases
  // _afterPreventAddiction follows and lets the films be prepared.
  PlayPreventAddiction(!record->IsPlayerFirstSetting, {this, &StartMenuSettingComponent::_afterPreventAddiction});
  PostMusic(UIEventBgMusicStart, "Play_Mus_Menu_LP");
  if (record->IsPlayerFirstSetting) {
    // The mainland version has its language fixed, so it confirms Chinese right away and never
    // asks the system.
    if (global && global->MainlandVersion) {
      OnClickChinese();
      OnClickStart();
      return;
    }
    AtFirst_SetSystemLanguage();
    if (global && (global->SaveDataBroken || global->SaveDataUnreadable)) {
      // A save left unread says so in a line of its own: no new game takes its place.
      if (LocalizationUIText* local =
              SaveDataBrokenText ? SaveDataBrokenText->object().Get<LocalizationUIText>() : nullptr;
          local && global->SaveDataUnreadable) {
        local->key = kSaveUnreadableKey;
      }
      // Both flags are cleared once the message is shown, so a later visit to this page does not
      // repeat it.
      global->SaveDataBroken = false;
      global->SaveDataUnreadable = false;
      if (SaveDataBrokenText) SaveDataBrokenText->object().SetActive(true);
    }
    return;
  }
  // A returning player has no licence step to wait for, so the first film may play as soon as it
  // is ready.
  SetCoverAlpha(AlphaNeg);
  m_bNeedPlayNextVideo = true;
  engine::LogInfo("[StartMenuSetting] m_bNeedPlayNextVideo true");
}

// Sets the shared timer past its threshold so that OnFrame need not wait: with TimeToPlayNextVideo
// at 2 it becomes 3, and 3 >= 2 holds on the next frame. If _startFadeLanguage zeroes the timer
// afterwards, the wait is counted from there.
void StartMenuSettingComponent::_afterPreventAddiction() {
  m_bDelayReadyNextVideo = true;
  m_fCurFadeBackgroundTime = TimeToPlayNextVideo + 1;
}

// The blocks are independent and several can run in one frame. Their order matters where one
// raises a flag that another reads: a flag raised further down is seen by a block above it only on
// the next frame.
void StartMenuSettingComponent::OnFrame() {
  const float dt = engine::DeltaTime();
  // The disclaimer fades in and out for FadeDisclaimerTextTime each, so with 2 seconds it is gone
  // about 4 seconds after the first film. Only then is the second film wanted; if that film has
  // already failed, its step is closed here, since no further report would do it.
  if (m_bStartFadeInDisclaimerText) {
    m_fDisclaimerFadeTime += dt;
    if (m_fDisclaimerFadeTime >= FadeDisclaimerTextTime) {
      m_fDisclaimerFadeTime = 0;
      _fadeOutDisclaimerText();
    }
  } else if (m_bStartFadeOutDisclaimerText) {
    m_fDisclaimerFadeTime += dt;
    if (m_fDisclaimerFadeTime >= FadeDisclaimerTextTime) {
      m_bStartFadeOutDisclaimerText = false;
      if (TxtDisclaimerText) TxtDisclaimerText->object().SetActive(false);
      m_bNeedPlayGameVideo = true;
      if (m_bGameVideoError) _gameVideoOver();
    }
  }
  // The exchange clears the flag while reading it, so the callbacks are registered once. The flag
  // is raised in the block below, which puts the second film's preparation one frame after the
  // first's.
  if (std::exchange(m_bStartPrepareGameVideo, false) && GameVideoComponent) {
    GameVideoComponent->object().SetActive(true);
    GameVideoComponent->RegisteVideo(
        {this, &StartMenuSettingComponent::_gameVideoReady}, {this, &StartMenuSettingComponent::_gameVideoOver},
        {this, &StartMenuSettingComponent::_gameLogoVideoPlay}, {this, &StartMenuSettingComponent::_gameVideoError});
    _readyVideoByLanguage();
  }
  if (m_bDelayReadyNextVideo) {
    if (m_fCurFadeBackgroundTime >= TimeToPlayNextVideo) {
      m_bDelayReadyNextVideo = false;
      _readyNextVideoSetting();
      m_bStartPrepareGameVideo = true;
    }
    m_fCurFadeBackgroundTime += dt;
  }
  // Needs both the end of the disclaimer and a prepared film, in whichever order they come.
  // Clearing both flags keeps the film from being started again on the next frame.
  if (m_bNeedPlayGameVideo && m_bGameVideoReady) {
    m_bNeedPlayGameVideo = false;
    m_bGameVideoReady = false;
    _PlayGameLogoVideo();
  }
  if (m_bFadeBackground) {
    // The language fade goes first; a headphone notice begun meanwhile waits in the branch below
    // until m_bFadeLanguage falls.
    if (m_bFadeLanguage) {
      m_fCurFadeBackgroundTime += dt;
      if (m_fCurFadeBackgroundTime >= FadeBackgroundTime + UpdateDelayTime) {
        m_bFadeLanguage = false;
        m_fCurFadeBackgroundTime = 0;
        // Logos that failed at once may have begun the headphone notice under the language's fade: it goes on.
        m_bFadeBackground = m_bFadeHeadPhoneIn;
        // On a first start the licence is agreed to on the player's behalf here instead of a film
        // being played.
        if (IsFirstStart() && UserLicenseObject)
          UserLicenseObject->OnClickAgree();
        else
          _PlayGameLogoVideo();
      }
    } else if (m_bFadeHeadPhoneIn) {
      // The notice stands for FadeHeadphoneTime, then the last branch counts FadeBackgroundTime
      // before leaving. With 3 and 1 seconds the page moves on after about 4: into the new game on
      // a first start, otherwise to the menu.
      m_fCurFadeHeadPhoneTime += dt;
      if (m_fCurFadeHeadPhoneTime >= FadeHeadphoneTime) {
        m_bFadeHeadPhoneIn = false;
        FadeObject(HeadPhoneObj, AlphaPos, FadeBackgroundTime);
        m_fCurFadeBackgroundTime = 0;
      }
    } else {
      m_fCurFadeBackgroundTime += dt;
      if (m_fCurFadeBackgroundTime >= FadeBackgroundTime) {
        m_bFadeBackground = false;
        FadeObject(HeadPhoneObj, AlphaNeg, FadeBackgroundTime);
        if (IsFirstStart())
          _enterTrialRoom();
        else
          _showStartMainMenu(true);
      }
    }
  }
  // Wanted and ready are separate flags, because the player's path decides the first and the
  // film's callback the second. Only the wanted flag is cleared, which is enough to play it once.
  if (m_bNeedPlayNextVideo && m_bNextVideoReady && NextVideoComponent) {
    NextVideoComponent->PlayVideo();
    m_bNeedPlayNextVideo = false;
  }
}

void StartMenuSettingComponent::SetCoverAlpha(float alpha) {
  if (ImageBlack) ImageBlack->color.a = alpha;
}

// Sets up the first logo film. A missing component is treated as a failed film, so the disclaimer
// still follows and the chain does not stop.
void StartMenuSettingComponent::_readyNextVideoSetting() {
  if (NextVideoComponent) {
    NextVideoComponent->RegisteVideo(
        {this, &StartMenuSettingComponent::_nextVideoReady}, {this, &StartMenuSettingComponent::_nextLogoVideoOver},
        {this, &StartMenuSettingComponent::_nextLogoVideoPlay}, {this, &StartMenuSettingComponent::_nextVideoError});
    NextVideoComponent->StartToPrepareVideoByPath(NextVideoName);
    NextVideoComponent->object().SetActive(true);
    NextVideoComponent->SetPlayAudio(false);
  } else {
    _nextVideoError();
  }
  if (GameVideoComponent) GameVideoComponent->SetPlayAudio(false);
  // From here on the logos count as shown, and the next OnStart or OnCallBackInit goes directly to
  // the menu.
  if (GlobalManager* global = GlobalManager::Instance()) global->NotPlayLogoVideo = true;
  engine::LogInfo("_readyNextVideoSetting");
}

// Prepares the second logo film for the current language and can be called again when the language
// changes. Without a localization manager the language counts as 0, Chinese.
void StartMenuSettingComponent::_readyVideoByLanguage() {
  if (!GameVideoComponent) return _gameVideoError();
  GameVideoComponent->object().SetActive(true);
  // Cleared before a new preparation, so that OnFrame cannot play on the strength of the previous
  // language's film.
  m_bGameVideoReady = false;
  const LocalizationManager* words = LocalizationManager::Instance();
  const int language = words ? words->currentLanguageID : 0;
  // The last alternative is a temporary, so the whole expression yields a copy, which the
  // reference keeps alive to the end of the method. A language of 2, for instance, gives the empty
  // name.
  const std::string& name = language == 1 ? GameVideoENName : language == 0 ? GameVideoCNName : std::string();
  // A language without a logo video counts as one that failed, so the start-up goes on.
  if (name.empty()) return _gameVideoError();
  // Has to be cleared before the preparation starts: a failure reported during that call would
  // otherwise be wiped out.
  m_bGameVideoError = false;
  GameVideoComponent->StartToPrepareVideoByPath(name);
}

void StartMenuSettingComponent::_PlayGameLogoVideo() {
  if (!GameVideoComponent) return;
  GameVideoComponent->object().SetActive(true);
  GameVideoComponent->PlayVideo();
}

// Reached when the first film ends and also when it fails, so the disclaimer is shown either way.
// The timer is zeroed here for the two fades that OnFrame measures.
void StartMenuSettingComponent::_nextLogoVideoOver() {
  if (NextVideoComponent) NextVideoComponent->object().SetActive(false);
  SetCoverAlpha(AlphaNeg);
  if (TxtDisclaimerText) {
    TxtDisclaimerText->object().SetActive(true);
    TxtDisclaimerText->FadeTint({1, 1, 1, AlphaNeg}, FadeDisclaimerTextTime);
  }
  m_bStartFadeInDisclaimerText = true;
  m_fDisclaimerFadeTime = 0;
}

void StartMenuSettingComponent::_fadeOutDisclaimerText() {
  m_bStartFadeInDisclaimerText = false;
  m_bStartFadeOutDisclaimerText = true;
  if (TxtDisclaimerText) TxtDisclaimerText->FadeTint({1, 1, 1, AlphaPos}, FadeDisclaimerTextTime);
}

// The flag is kept for _gameVideoError: when both films fail, the second failure ends the logos at
// once instead of waiting for the disclaimer.
void StartMenuSettingComponent::_nextVideoError() {
  m_bNextVideoError = true;
  _nextLogoVideoOver();
}

// The prepared film is hidden until the disclaimer is over; _PlayGameLogoVideo shows it again.
void StartMenuSettingComponent::_gameVideoReady() {
  m_bGameVideoReady = true;
  if (GameVideoComponent) GameVideoComponent->object().SetActive(false);
}

void StartMenuSettingComponent::_gameVideoError() {
  m_bGameVideoError = true;
  m_bGameVideoReady = false;
  // Once the disclaimer is over the video is awaited, so a late failure ends the wait too.
  if (m_bNextVideoError || m_bNeedPlayGameVideo) _gameVideoOver();
}

// Film end, film error and the end of the disclaimer can each arrive here, so only the first call
// counts. A second pass would call _changeStep again and restart the headphone notice.
void StartMenuSettingComponent::_gameVideoOver() {
  if (m_bGameVideoOver) return;
  m_bGameVideoOver = true;
  m_bNeedPlayGameVideo = false;
  if (GameVideoComponent) GameVideoComponent->object().SetActive(false);
  engine::LogWarning(" m_nCurrentAbLoaded {}", m_nCurrentAbLoaded);
  // With the bundles still loading, the page shows its waiting text and stops here; _acABLoaded
  // carries on from there.
  if (m_nCurrentAbLoaded <= 0) {
    if (TxtAbLoaded) TxtAbLoaded->SetActive(true);
  } else {
    _changeStep();
  }
}

void StartMenuSettingComponent::_acABLevelPictureLoaded() {
  m_bLevelPicture = true;
  _acABLoaded();
}

void StartMenuSettingComponent::_acABSceneLoaded() {
  m_bScene = true;
  _acABLoaded();
}

void StartMenuSettingComponent::_acABMovieMaterialLoaded() {
  m_bMovieMaterial = true;
  _acABLoaded();
}

// Called by each of the three bundle callbacks; the first two return at the top, whatever their
// order.
void StartMenuSettingComponent::_acABLoaded() {
  if (!m_bLevelPicture || !m_bScene || !m_bMovieMaterial) return;
  engine::LogWarning(" _acABLoaded loaded");
  // Counts finished sets, not bundles: the three callbacks together add 1, which is what
  // _gameVideoOver tests for. If the film is already over, this is the later of the two and has to
  // move the page on itself.
  ++m_nCurrentAbLoaded;
  if (m_bGameVideoOver) _changeStep();
  if (TxtAbLoaded && TxtAbLoaded->IsActiveSelf()) TxtAbLoaded->SetActive(false);
}

void StartMenuSettingComponent::_acABDLCScene(std::uint32_t appid) {
  if (GlobalManager* global = GlobalManager::Instance()) global->DLCInfoIns.SetDlcSceneLoaded(appid);
}

void StartMenuSettingComponent::_acABDLCRes(std::uint32_t appid) {
  if (GlobalManager* global = GlobalManager::Instance()) global->DLCInfoIns.SetDlcResLoaded(appid);
}

// A first start goes through the headphone notice into a new game; everyone else gets the menu,
// with the cover's alpha changed after the menu is shown.
void StartMenuSettingComponent::_changeStep() {
  if (IsFirstStart()) return _headPhoneStartFadeIn();
  _showStartMainMenu(true);
  SetCoverAlpha(AlphaPos);
}

// Only raises the flags and starts the fades; OnFrame does the timing. m_bFadeBackground is needed
// as well, because the headphone branch lies inside its block.
void StartMenuSettingComponent::_headPhoneStartFadeIn() {
  if (HeadPhoneObj) HeadPhoneObj->SetActive(true);
  for (const engine::Ref<engine::SceneObject>& shown : LstFadeObjectSecond)
    FadeObject(shown, AlphaNeg, FadeBackgroundTime);
  m_bFadeHeadPhoneIn = true;
  m_bFadeBackground = true;
  m_fCurFadeHeadPhoneTime = 0;
}

// Both pieces of start-up music are stopped before the scene is left. The first setting is marked
// as finished before the new game begins, so the save no longer has to be treated as a first
// start.
void StartMenuSettingComponent::_enterTrialRoom() {
  StopMenuMusic();
  StopNextLogoMusic();
  if (m_gameSaveMgr) m_gameSaveMgr->GameFirstSettingFinished();
  StartNewGameFromStartMenu();
}

void StartMenuSettingComponent::_showStartMainMenu(bool show) {
  if (StartMainMenu) StartMainMenu->SetActive(show);
  if (BtnUserLicense) BtnUserLicense->SetActive(show);
  WriteLicenseUnderline();
}

// The underline is the link's second child, hence the test for at least two children before
// Child(1).
void StartMenuSettingComponent::WriteLicenseUnderline() const {
  if (!BtnUserLicense || BtnUserLicense->ChildCount() < 2) return;
  if (engine::Text* line = BtnUserLicense->Child(1)->Get<engine::Text>()) Android_Layout::Instance()->SetText(line);
}

// A configured sound is posted in any scene. An id of 0 means none is configured; the fallback
// name is then used, but only in the start scene, and elsewhere nothing is posted.
void StartMenuSettingComponent::PostMusic(const engine::SoundId& configured, std::string_view fallback) {
  engine::Audio& audio = engine::Audio::Get();
  if (configured.id == 0 && engine::Scenes().ActiveName().find(kStartScene) != std::string::npos)
    audio.PostEvent(engine::SoundId(fallback), &object());
  if (configured.id != 0) audio.PostEvent(configured, &object());
}

void StartMenuSettingComponent::StartMenuMusic() { PostMusic(UIEventMenuStart, "Play_Mus_Menu_ReEnter"); }
void StartMenuSettingComponent::StopMenuMusic() { PostMusic(UIEventMenuOver, "Stop_Mus_Menu_ReEnter"); }
void StartMenuSettingComponent::StopNextLogoMusic() { PostMusic(UIEventBgMusicOver, "Stop_Mus_Menu_LP"); }

// Clears the old game first and chooses the scene afterwards. A DLC game goes to
// StrDlcStartSceneName and leaves the last level and the new-game mark untouched; the base game
// sets both before the fade, so that they are in place when the next scene loads.
void StartMenuSettingComponent::StartNewGameFromStartMenu() {
  engine::LogInfo("[StartMenuSettingComponent]StartNewGameFromStartMenu start");
  // A second-set new game starts only once its first video is ready; before that nothing may be wiped.
  if (const GlobalManager* global = GlobalManager::Instance();
      GlobalManager::IsDlcGame() && global && global->IsSecondDlc()) {
    const UIMainMenuDLCMenu* dlc_menu = engine::FindComponent<UIMainMenuDLCMenu>();
    if (!dlc_menu || !dlc_menu->DLC2VideoPrepared) return;
  }
  // Everything from here on erases data, so a condition that may refuse the new game belongs above
  // this line.
  ActorVoiceCollector::DeleteCollectVoiceData();
  GameSaveManager* save = GameSaveManager::Instance();
  if (save) {
    save->NewGame();
    save->CleanNameAnswerData();
    // A new game after a reset of all data keeps its progress at the next launch.
    if (save->GetSaveData() && save->GetSaveData()->IsPlayerFirstSetting) save->GameFirstSettingFinished();
  }
  if (BulletDataManager* comments = BulletDataManager::Instance()) comments->DeleteALLBulletData();
  std::string target;
  if (GlobalManager::IsDlcGame()) {
    engine::LogInfo("[StartMenuSettingComponent]StartNewGameFromStartMenu IsDlcGame");
    const GlobalManager* global = GlobalManager::Instance();
    if (global && global->IsSecondDlc()) {
      engine::LogInfo("second dlc new game");
    } else {
      engine::LogInfo("first dlc new game");
    }
    target = StrDlcStartSceneName;
  } else {
    engine::LogInfo("[StartMenuSettingComponent]StartNewGameFromStartMenu no click");
    GlobalData::LastLevelID() = StartLevelID;
    GlobalManager::IsNewGame() = true;
    target = StrNextSceneName;
  }
  Initiate::Fade(target);
}

void StartMenuSettingComponent::OnClickChinese() {
  SetLanguage(Tag::LocalizationLanguageTag_CHN);
  _changeInfoByLanguage(true);
  if (GameSaveManager* save = GameSaveManager::Instance()) save->ChangeLanguage(Tag::LocalizationLanguageTag_CHN);
}

void StartMenuSettingComponent::OnClickEnglish() {
  SetLanguage(Tag::LocalizationLanguageTag_EN);
  _changeInfoByLanguage(false);
  if (GameSaveManager* save = GameSaveManager::Instance()) save->ChangeLanguage(Tag::LocalizationLanguageTag_EN);
}

// Disables the button of the language in use and leaves the other one open, then rewrites the
// texts. The language is set first because the texts are looked up in it.
void StartMenuSettingComponent::_changeInfoByLanguage(bool chinese) {
  SetLanguage(chinese ? Tag::LocalizationLanguageTag_CHN : Tag::LocalizationLanguageTag_EN);
  SetInteractable(BtnChinese, !chinese);
  SetInteractable(BtnEnglish, chinese);
  SetText(TxtMouse, TagMouse);
  SetText(TxtController, TagController);
  SetText(TxtStart, TagStart);
  SetText(TxtHeadSet, TagHeadSet);
  // A second film that is loading or not yet over is prepared again in the new language. Once it
  // is over, a change of language no longer touches it unless a preparation is still pending.
  if (m_bStartPrepareGameVideo || (GameVideoComponent && GameVideoComponent->moviePlayer() && !m_bGameVideoOver))
    _readyVideoByLanguage();
  if (SaveDataBrokenText)
    if (LocalizationUIText* local = SaveDataBrokenText->object().Get<LocalizationUIText>()) local->ResetText();
}

// The button of the active control mode is disabled and the other enabled. In a mode that is
// neither mouse nor controller both keep their state.
void StartMenuSettingComponent::_changeInputManagerInfo() {
  const KestrumInputManager* input_manager = KestrumInputManager::Instance();
  if (!input_manager) return;
  if (input_manager->IsMouseControlMode()) {
    SetInteractable(BtnController, true);
    SetInteractable(BtnMouse, false);
  } else if (input_manager->IsControllerControlMode()) {
    SetInteractable(BtnController, false);
    SetInteractable(BtnMouse, true);
  }
}

void StartMenuSettingComponent::OnClickMouse() {
  if (KestrumInputManager* input_manager = KestrumInputManager::Instance())
    input_manager->SetCurrentControlMode(ControlMode_Mouse);
  _changeInputManagerInfo();
}

void StartMenuSettingComponent::OnClickController() {
  if (KestrumInputManager* input_manager = KestrumInputManager::Instance())
    input_manager->SetCurrentControlMode(ControlMode_Controller);
  _changeInputManagerInfo();
}

// Chooses by the system's language and confirms the choice itself, so the page fades on without
// waiting for a click.
void StartMenuSettingComponent::AtFirst_SetSystemLanguage() {
  if (CheckSystemLanguageIsChinese())
    OnClickChinese();
  else
    OnClickEnglish();
  OnClickStart();
}

// The handler is removed before the fade, so the page takes no more input through it while the
// language step fades out.
void StartMenuSettingComponent::OnClickStart() {
  if (input) InputModuleManager::Pop(input.get());
  _startFadeLanguage();
}

// Turning off hits on the graphics keeps the pointer from pressing a button that is still visible
// during the fade.
void StartMenuSettingComponent::_startFadeLanguage() {
  for (const engine::Ref<engine::Button>& button : {BtnChinese, BtnEnglish, BtnContinue})
    if (button)
      if (engine::Graphic* graphic = button->Get<engine::Graphic>()) graphic->takes_hits = false;
  m_bFadeBackground = true;
  m_bFadeLanguage = true;
  m_fCurFadeBackgroundTime = 0;
  // These values replace the fields for good, so the headphone notice later uses the short fade
  // too. They are set before the loop so that fade and timer agree: the step ends after 0.5 + 0
  // seconds.
  if (const GlobalManager* global = GlobalManager::Instance(); global && global->MainlandVersion) {
    FadeBackgroundTime = 0.5f;
    UpdateDelayTime = 0;
  }
  for (const engine::Ref<engine::SceneObject>& faded : LstFadeObjectFirst)
    FadeObject(faded, AlphaPos, FadeBackgroundTime);
}

// The address comes from the localized texts and is checked before it leaves the game. If the
// lookup returns the bare key, that has no scheme and is only logged.
void StartMenuSettingComponent::OpenWebAddressOfKey(std::string_view key) const {
  const std::string address = LocalizedOrKey(std::string(key));
  if (!IsOpenableWebAddress(address)) return engine::LogWarning("Not a web address to open: {}", address);
  engine::Screen::OpenWebAddress(address);
}

void StartMenuSettingComponent::OnClickUserLicense() { OpenWebAddressOfKey("UI_UserLicenseWeb"); }
void StartMenuSettingComponent::OnClickSecretLicense() { OpenWebAddressOfKey("UI_PrivacyLicenseWeb"); }

void StartMenuSettingComponent::PlayPreventAddiction(bool isFirstGame, engine::Callback<> callback) {
  StartRoutine(PreventAddiction(isFirstGame, std::move(callback)), "PreventAddiction");
}

// The first film becomes wanted only after the age notice has run or been passed over; OnFrame
// starts it once it is also ready.
void StartMenuSettingComponent::PlayerAgreeLicense() {
  PlayPreventAddiction(IsFirstStart(), {this, [this] { m_bNeedPlayNextVideo = true; }});
}

// Shows the pictures one after another, each faded in, held and faded out, then calls `callback`.
// The callback is taken by value because the routine outlives the caller's frame. Outside the
// mainland version, or with `isFirstGame` false, it is called without any picture.
engine::Routine StartMenuSettingComponent::PreventAddiction(bool isFirstGame, engine::Callback<> callback) {
  const GlobalManager* global = GlobalManager::Instance();
  if (!(global && global->MainlandVersion && isFirstGame)) {
    callback();
    co_return;
  }
  if (PreventAddiction_Img) PreventAddiction_Img->SetActive(true);
  if (ImageBlack) ImageBlack->SetEnabled(false);
  engine::Image* image = PreventAddiction_Img ? PreventAddiction_Img->Find<engine::Image>("Image") : nullptr;
  // Held as a Ref because the image can disappear while the routine is suspended; it is checked
  // after each frame wait before being used. If it goes during a fade, the routine ends without
  // calling `callback`.
  const engine::Ref<engine::Image> shown = image;
  for (const engine::Ref<engine::Texture>& picture : PreventAddiction_List) {
    if (!shown) break;
    shown->sprite = picture;
    float alpha = shown->color.a;
    while (alpha <= 0.98f) {
      co_await engine::EndOfFrame();
      if (!shown) co_return;
      // At 60 frames a second a step is 1/60/1.5, about 0.011. From 0 the alpha passes 0.95 on the
      // 86th frame, after roughly 1.4 seconds.
      alpha += engine::DeltaTime() / kNoticeFadeSeconds;
      // Jumping to 1 ends the loop and gives the picture its full alpha; the jump to 0 below does
      // the same for the fade-out, so the next picture starts from 0.
      if (alpha > 0.95f) alpha = 1;
      shown->color.a = alpha;
    }
    co_await engine::Seconds(static_cast<float>(PreventAddiction_Interval));
    while (alpha >= 0.02f) {
      co_await engine::EndOfFrame();
      if (!shown) co_return;
      alpha -= engine::DeltaTime() / kNoticeFadeSeconds;
      if (alpha < 0.05f) alpha = 0;
      shown->color.a = alpha;
    }
  }
  // The cover was switched off so as not to hide the notice and has to be back before `callback`
  // continues the start-up.
  if (ImageBlack) ImageBlack->SetEnabled(true);
  if (PreventAddiction_Img) PreventAddiction_Img->SetActive(false);
  callback();
}

}  // namespace game
