/*
 * Runs both the start menu and the in-game pause menu, told apart by IsStartMenu. Once save data
 * is ready, the current situation is turned into a list of entries that fills the button group
 * with labels and actions. Those actions open a panel, ask through one shared dialog, or leave the
 * scene by a fade. Opened panels go on BackToUpperLevel_Stack above MainMenuTitle, so a panel that
 * is hidden directly must also be removed there. Pausing covers time, voice and music, while
 * m_bNeedRecoverTimeline remembers whether the menu itself halted the story.
 */
#include "game/frontend/menu/ui_main_menu_component.h"

#include <algorithm>

#include "engine//audio/audio.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/sequencer/director.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/frontend/credits/ui_credit_view_component.h"
#include "game/frontend/dlc/ui_main_menu_dlc_menu.h"
#include "game/frontend/menu/ui_button_group_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/frontend/menu/ui_main_menu_option.h"
#include "game/frontend/menu/ui_main_menu_select_level.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/effects/glitch_image_effect.h"
#include "game/scenes/trial_room/trial_room_controller.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/scenes/video/kestrum_video_play.h"
#include "game/scenes/video/movie_player.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/layout/android_layout.h"
#include "game/screens/ui_root.h"
#include "game/timeline/timeline_manager.h"

namespace game {

namespace {
constexpr std::string_view kStartScene = "BeforeGameSetting";
constexpr float kMaskFadeEnd = 0.05f;

const std::string& ActiveScene() { return engine::Scenes().ActiveName(); }
bool Mainland() { return IsMainlandEdition(); }

// One enabled effect is enough to make OnFrame ignore Escape.
bool GlitchRunning() {
  const std::vector<GlitchImageEffect*> effects = engine::FindComponents<GlitchImageEffect>();
  return std::any_of(effects.begin(), effects.end(),
                     [](const GlitchImageEffect* effect) { return effect->IsEnabled(); });
}

}  // namespace

void UIMainMenuComponent::Describe(engine::Type<UIMainMenuComponent>& type) {
  type.Field("MainMenuOption", &UIMainMenuComponent::MainMenuOption)
      .Field("Mobile_MainMenuOption", &UIMainMenuComponent::Mobile_MainMenuOption)
      .Field("ButtonLstObject", &UIMainMenuComponent::ButtonLstObject)
      .Field("LevelSelectObject", &UIMainMenuComponent::LevelSelectObject)
      .Field("DoubleCheckCom", &UIMainMenuComponent::DoubleCheckCom)
      .Field("StartMenu", &UIMainMenuComponent::StartMenu)
      .Field("TagNewGameDesc", &UIMainMenuComponent::TagNewGameDesc)
      .Field("TagQuitGameDesc", &UIMainMenuComponent::TagQuitGameDesc)
      .Field("TagQuitGameDescStartMenu", &UIMainMenuComponent::TagQuitGameDescStartMenu)
      .Field("TagBackToStartMenu", &UIMainMenuComponent::TagBackToStartMenu)
      .Field("Background", &UIMainMenuComponent::Background)
      .Field("MainMenuTitle", &UIMainMenuComponent::MainMenuTitle)
      .Field("LstExtraSceneCanOpenMainMenu", &UIMainMenuComponent::LstExtraSceneCanOpenMainMenu)
      .Field("OptionBackground", &UIMainMenuComponent::OptionBackground)
      .Field("RedLineTrans", &UIMainMenuComponent::RedLineTrans)
      .Field("EachHeightOfRedLineSeg", &UIMainMenuComponent::EachHeightOfRedLineSeg)
      .Field("TrialRoomSceneName", &UIMainMenuComponent::TrialRoomSceneName)
      .Field("IsStartMenu", &UIMainMenuComponent::IsStartMenu)
      .Field("GameObjNotifyInitData", &UIMainMenuComponent::GameObjNotifyInitData)
      .Field("TxtInitDataSuccess", &UIMainMenuComponent::TxtInitDataSuccess)
      .Field("ABLoadingMask", &UIMainMenuComponent::ABLoadingMask)
      .Field("ABLoadingText", &UIMainMenuComponent::ABLoadingText)
      .Field("TimeToHideInitDataSuccess", &UIMainMenuComponent::TimeToHideInitDataSuccess)
      .Field("TagResumeText", &UIMainMenuComponent::TagResumeText)
      .Field("TagNewGameText", &UIMainMenuComponent::TagNewGameText)
      .Field("TagOptionText", &UIMainMenuComponent::TagOptionText)
      .Field("TagSelectLevelText", &UIMainMenuComponent::TagSelectLevelText)
      .Field("TagBackToStartMenuText", &UIMainMenuComponent::TagBackToStartMenuText)
      .Field("TagDLCText", &UIMainMenuComponent::TagDLCText)
      .Field("StrStartMenuScene", &UIMainMenuComponent::StrStartMenuScene)
      .Field("UIEventMuteVoice", &UIMainMenuComponent::UIEventMuteVoice)
      .Field("UIEventUnmuteVoice", &UIMainMenuComponent::UIEventUnmuteVoice)
      .Field("UIEventPauseMusic", &UIMainMenuComponent::UIEventPauseMusic)
      .Field("UIEventResumeMusic", &UIMainMenuComponent::UIEventResumeMusic)
      .Field("BgRawImage", &UIMainMenuComponent::BgRawImage)
      .Field("EngTexture", &UIMainMenuComponent::EngTexture)
      .Field("ChnTexture", &UIMainMenuComponent::ChnTexture)
      .Field("TxtUserLicense", &UIMainMenuComponent::TxtUserLicense)
      .Field("PlayableAnimation", &UIMainMenuComponent::PlayableAnimation)
      .Field("DLCMenu", &UIMainMenuComponent::DLCMenu)
      .Field("DLCCredit", &UIMainMenuComponent::DLCCredit)
      .Field("m_nCountOfAnimButton", &UIMainMenuComponent::m_nCountOfAnimButton)
      .Field("isFirstGame", &UIMainMenuComponent::isFirstGame)
      .Method("OnClickResume", &UIMainMenuComponent::OnClickResume)
      .Method("OnClickNewGame", &UIMainMenuComponent::OnClickNewGame)
      .Method("OnStartmenuNewGame", &UIMainMenuComponent::OnStartmenuNewGame)
      .Method("_OnStartmenuNewGameNoStopMusic", &UIMainMenuComponent::_OnStartmenuNewGameNoStopMusic)
      .Method("OnClickOption", &UIMainMenuComponent::OnClickOption)
      .Method("OnClickLevelChoose", &UIMainMenuComponent::OnClickLevelChoose)
      .Method("OnClickDLC", &UIMainMenuComponent::OnClickDLC)
      .Method("ShowDLCMenu", &UIMainMenuComponent::ShowDLCMenu)
      .Method("OnClickBackToStartMenu", &UIMainMenuComponent::OnClickBackToStartMenu)
      .Method("OnClickQuitGame", &UIMainMenuComponent::OnClickQuitGame)
      .Method("OnClickQuitGameFromStartMenu", &UIMainMenuComponent::OnClickQuitGameFromStartMenu)
      .Method("OnClickCancel", &UIMainMenuComponent::OnClickCancel)
      .Method("OnEscButton", &UIMainMenuComponent::OnEscButton)
      .Method("OnClickMenu", &UIMainMenuComponent::OnClickMenu)
      .Method("OnClickReturnToGame", &UIMainMenuComponent::OnClickReturnToGame)
      .Method("OnClickBackToMainMenu", &UIMainMenuComponent::OnClickBackToMainMenu)
      .Method("BackToStartMenu", &UIMainMenuComponent::BackToStartMenu)
      .Method("OnClickConfirmResetData", &UIMainMenuComponent::OnClickConfirmResetData)
      .Method("OnClickCredits", &UIMainMenuComponent::OnClickCredits)
      .Method("OnClickLoadGame", &UIMainMenuComponent::OnClickLoadGame)
      .Method("BackToUpperLevel", &UIMainMenuComponent::BackToUpperLevel)
      .Method(
          "ShowButtonLst", +[](UIMainMenuComponent& menu, bool show) { menu.ShowButtonLst(show); })
      .Method("ShowOrHideBackToMenu", &UIMainMenuComponent::ShowOrHideBackToMenu)
      .Method("IsModalWnd", &UIMainMenuComponent::IsModalWnd);
}

void UIMainMenuComponent::OnWake() {
  // Swapped before anything else uses it, so the rest of the class deals with MainMenuOption
  // alone.
  if (Mobile_MainMenuOption) MainMenuOption = Mobile_MainMenuOption;
  GlobalManager* global = GlobalManager::Instance();
  // True when there is no GlobalManager or when its flag is still set. The button group copies
  // this in its OnStart, so it has to be settled here already.
  isFirstGame = !(global && !global->isFirstPlayGame);
  if (!isFirstGame) ShowOrHideMask(true);
}

void UIMainMenuComponent::OnEnable() {
  // While disabled the menu is not registered for language changes, so it catches up with the
  // current language here.
  _languageChanged();
  m_bNeedRecoverTimeline = false;
}

void UIMainMenuComponent::OnDisable() {
  if (LocalizationManager* words = LocalizationManager::Instance(); words && m_bLocalizeInit)
    words->UnregisteCallBack({this, &UIMainMenuComponent::_languageChanged});
  // Lets OnFrame register the callback again after the next enable.
  m_bLocalizeInit = false;
}

void UIMainMenuComponent::OnStart() {
  GlobalManager* global = GlobalManager::Instance();
  // Has to come before the slots are filled further down, because LabelFor reads this key then.
  if (ActiveScene() == kStartScene && !Mainland()) TagOptionText = "StartMenu_Btn_language";
  m_buttonGroup = Get<UIButtonGroupComponent>();
  if (IsStartMenu) {
    // The intro's length shared out among its buttons: 3 seconds for 6 buttons give 0.5 each. A
    // count of 0 is treated as 1 to avoid dividing by zero. It is needed before the save callback
    // runs, since filling the slots multiplies it.
    m_fEachBtnAnim =
        PlayableAnimation ? static_cast<float>(PlayableAnimation->Duration()) / std::max(1, m_nCountOfAnimButton) : 0;
    if (m_buttonGroup) m_buttonGroup->BtnEnableUpdate(false);
  } else {
    m_bTrialRoom = global && ActiveScene() == global->TrialRoomSceneName;
    // In the pause menu the clicked button is disabled until the group is unselected; in the start
    // menu it stays clickable.
    if (m_buttonGroup) m_buttonGroup->BtnEnableUpdate(true);
  }
  GameSaveManager* save = GameSaveManager::Instance();
  // Both branches lead to _registeSaveManager, either at once or through the callback when loading
  // ends. Until then a notice takes the place of the buttons.
  if (save && save->IsGameSaveDataInitSuccess()) {
    _registeSaveManager();
  } else {
    engine::LogInfo("UIMainMenuComponent save data still loading");
    engine::SetActive(GameObjNotifyInitData, true);
    engine::SetActive(ButtonLstObject, false);
    if (save) save->RegisteSaveDataInit({this, &UIMainMenuComponent::_registeSaveManager});
  }
  FitBackgroundToWideScreen();
  Android_Layout::Instance()->ChangeBGOfMainMenu(Background.Get());
  if (Android_Layout::IsPhoneScreen()) LayOutForPhone();
  // Runs the Resume path once, so that a pause menu begins closed in this scene.
  if (ActiveScene() == "LevelEnding1") OnClickResume();
  // Only an object named "BackToMenu" is hidden. The two fallback names are tried in turn, and
  // what they find stays as it is.
  BackToMenu = object().Find("BackToMenu");
  if (BackToMenu)
    BackToMenu->SetActive(false);
  else if (!(BackToMenu = object().Find("MenuButton")))
    BackToMenu = object().Find("MainButton");
  if (BackToMenu && BackToMenu->ChildCount() > 0 && UIRoot::DudgeScreenRate() == UIRoot::_EnumScreenRate::_812_X_375)
    if (engine::Frame* first = BackToMenu->Child(0)->Get<engine::Frame>())
      first->SetAnchoredPosition({first->AnchoredPosition().x, 0});
  // The title is the bottom entry. Stepping back does not pop the last one, so the menu keeps a
  // panel to return to.
  BackToUpperLevel_Stack.Push(MainMenuTitle.Get());
  // Cleared at the end of the first menu's start. This menu keeps its own copy in isFirstGame,
  // while the next one reads false and puts the loading mask up.
  if (global) global->isFirstPlayGame = false;
}

void UIMainMenuComponent::LayOutForPhone() {
  Android_Layout* layout = Android_Layout::Instance();
  layout->ChangeMain(ButtonLstObject);
  layout->ChangeOption(engine::ObjectOf(MainMenuOption.Get()));
  layout->ChangeDoubleCheck(engine::ObjectOf(DoubleCheckCom.Get()));
  // The second child is taken by position, so reordering the children of the DLC menu changes what
  // is laid out.
  if (engine::SceneObject* dlc = engine::ObjectOf(DLCMenu.Get()))
    layout->DLC(dlc, dlc->Find("SubGroup"), dlc->Child(1));
  if (LevelSelectObject) LevelSelectObject->LayoutInitial();
}

void UIMainMenuComponent::FitBackgroundToWideScreen() {
  const engine::Vec2 screen = engine::Screen::Size();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 0;
  // Widens the background only at a height of 1080 and an aspect between 1.59 and 2.01. 1920 by
  // 1080 is 1.78 and gets a width of 1920; 2340 by 1080 is 2.17 and is left alone. A height of
  // zero gives aspect 0 and fails the test too.
  if (!(aspect > 1.59f && aspect < 2.01f && screen.y == 1080)) return;
  if (engine::Frame* frame = Background ? Background->Get<engine::Frame>() : nullptr) frame->SetWidth(screen.x);
}

// Reached once save data is ready. The start menu shows its buttons straight away, whereas the
// pause menu keeps them hidden.
void UIMainMenuComponent::_registeSaveManager() {
  engine::LogInfo("UIMainMenuComponent IsGameSaveDataInitSuccess");
  engine::SetActive(GameObjNotifyInitData, false);
  if (IsStartMenu) {
    ShowButtonLst(true);
    PrepareVideoProcess();
  } else {
    ShowButtonLst(false);
  }
  _dataInitSuccess();
}

void UIMainMenuComponent::_dataInitSuccess() {
  m_buttonGroup = Get<UIButtonGroupComponent>();
  const GlobalManager* global = GlobalManager::Instance();
  const std::string& scene = ActiveScene();
  const auto listed = [&](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), scene) != names.end();
  };
  // One of the two lists has to name the scene; otherwise OnFrame ignores Escape.
  m_bIsValidScene = (global && listed(global->LstStringSceneName)) || listed(LstExtraSceneCanOpenMainMenu);
  _followSaveDataShowButtonGroup();
  // Read after the slots are filled, so it holds the scale already fitted to the number of
  // entries.
  if (RedLineTrans) m_vecSaleOfRedLine = RedLineTrans->LocalScale();
}

void UIMainMenuComponent::OnFrame() {
  // Tried every frame because the manager may not exist yet; the flag keeps the callback from
  // being registered twice.
  if (!m_bLocalizeInit)
    if (LocalizationManager* words = LocalizationManager::Instance()) {
      words->RegisteCallBack({this, &UIMainMenuComponent::_languageChanged});
      m_bLocalizeInit = true;
    }
  // Escape counts on release, and not during a fade, when a scene change is already under way.
  if (!m_bIsValidScene || Initiate::IsFading() || !engine::Input::WasReleased(engine::Key::Escape) || GlitchRunning())
    return;
  if (!IsStartMenu && !m_bTrialRoom)
    if (GameVideoManager* videos = GameVideoManager::Instance()) videos->VideoManagerKeyupEscape();
  BackToBeforeScene_DoubleCheckSetting();
}

// Continue and Resume share a label although their actions differ. A new MenuEntry needs a case
// both here and in ActionFor, or its slot gets an empty label and an empty action.
std::string UIMainMenuComponent::LabelFor(MenuEntry entry) const {
  switch (entry) {
    case MenuEntry::Continue:
    case MenuEntry::Resume:
      return TagResumeText;
    case MenuEntry::NewGame:
      return TagNewGameText;
    case MenuEntry::SelectLevel:
      return TagSelectLevelText;
    case MenuEntry::DLC:
      return TagDLCText;
    case MenuEntry::Option:
      return TagOptionText;
    case MenuEntry::BackToStartMenu:
      return TagBackToStartMenuText;
  }
  return {};
}

engine::Callback<> UIMainMenuComponent::ActionFor(MenuEntry entry) {
  switch (entry) {
    case MenuEntry::Continue:
      return {this, &UIMainMenuComponent::OnClickLoadGame};
    case MenuEntry::Resume:
      return {this, &UIMainMenuComponent::OnClickResume};
    case MenuEntry::NewGame:
      return {this, &UIMainMenuComponent::OnClickNewGame};
    case MenuEntry::SelectLevel:
      return {this, &UIMainMenuComponent::OnClickLevelChoose};
    case MenuEntry::DLC:
      return {this, &UIMainMenuComponent::OnClickDLC};
    case MenuEntry::Option:
      return {this, &UIMainMenuComponent::OnClickOption};
    case MenuEntry::BackToStartMenu:
      return {this, &UIMainMenuComponent::OnClickBackToStartMenu};
  }
  return {};
}

// Rebuilds the menu from the save as it is now. It runs again whenever the title is shown, so
// progress made in the meantime changes the entries.
void UIMainMenuComponent::_followSaveDataShowButtonGroup() {
  const GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return engine::LogWarning(" _followSaveDataShowButtonGroup GameSaveManager.Instance is null");
  const KestrumGameSaveData* record = save->GetSaveData();
  MenuSituation situation;
  situation.start_menu = IsStartMenu;
  situation.played = IsStartMenu ? save->IsBaseGamePlayed() : save->IsGamePlayed();
  situation.finished = save->IsGameFinished();
  situation.open_level_choose = record && record->OpenLevelChoose;
  situation.mainland = Mainland();
  const std::vector<MenuEntry> set = MenuButtonSet(situation);
  if (!m_buttonGroup) return;
  if (situation.played || situation.finished) m_buttonGroup->UnselectAllButton();
  // Slots are filled without gaps: an entry missing from the set moves the later ones up.
  for (unsigned slot = 0; slot < set.size(); ++slot)
    m_buttonGroup->SetButtonAction(slot, ActionFor(set[slot]), LabelFor(set[slot]));
  const float filled = static_cast<float>(set.size());
  // The moment the intro has passed the last filled button. At 0.5 seconds per button, 5 entries
  // give 2.5, and IntroGuard holds clicks back until then.
  if (IsStartMenu) m_fStopAnimationTime = m_fEachBtnAnim * filled;
  if (RedLineTrans) {
    engine::Vec3 scale = RedLineTrans->LocalScale();
    // The line grows with the entries but stops at full height: at 0.2 per segment, 4 entries give
    // 0.8, while 6 would give 1.2 and are cut to 1.
    scale.y = std::min(EachHeightOfRedLineSeg * filled, 1.0f);
    RedLineTrans->SetLocalScale(scale);
  }
  // Also hides slots that an earlier, longer set had filled.
  m_buttonGroup->ShowButtonByCount(static_cast<int>(set.size()));
}

// True while the start menu's intro is still bringing in the filled buttons; the click handlers
// that ask it then do nothing. Without an animation it does not block.
bool UIMainMenuComponent::IntroGuard() const {
  return IsStartMenu && PlayableAnimation && PlayableAnimation->IsPlaying() &&
         PlayableAnimation->Time() < m_fStopAnimationTime;
}

// Halts or releases the game as a whole. Voice events are posted on this menu's object but music
// events on the video player's object, and OnClickResume has to use the same pairing to undo them.
void UIMainMenuComponent::_pauseMethod(bool on) {
  GlobalManager* global = GlobalManager::Instance();
  if (global) {
    global->IsPaused = on;
    global->PauseTime(on);
  }
  const GameVideoManager* videos = GameVideoManager::Instance();
  engine::SceneObject* video_object =
      videos && videos->GetKestrumVideoPlay() ? &videos->GetKestrumVideoPlay()->object() : nullptr;
  engine::Audio& audio = engine::Audio::Get();
  audio.PostEvent(on ? UIEventMuteVoice : UIEventUnmuteVoice, &object());
  const engine::SoundId& music = on ? UIEventPauseMusic : UIEventResumeMusic;
  // An id of 0 means that no music event was assigned, and without a video player there is no
  // object to post it on.
  if (music.id > 0 && video_object) audio.PostEvent(music, video_object);
  audio.Flush();
}

// In the start menu this only brings the title back. In the pause menu it undoes the pause, closes
// the menu and lets the story go on.
void UIMainMenuComponent::OnClickResume() {
  if (IsStartMenu) {
    _ShowMainMenuTitle(true);
  } else {
    GlobalManager* global = GlobalManager::Instance();
    // Released only if still paused, so a second call in a row does not post the unmute events
    // again.
    if (global && global->IsPaused) {
      global->IsPaused = false;
      engine::Audio& audio = engine::Audio::Get();
      audio.PostEvent(UIEventUnmuteVoice, &object());
      const GameVideoManager* videos = GameVideoManager::Instance();
      if (UIEventResumeMusic.id > 0 && videos && videos->GetKestrumVideoPlay())
        audio.PostEvent(UIEventResumeMusic, &videos->GetKestrumVideoPlay()->object());
      audio.Flush();
      global->PauseTime(false);
    }
    // The story that the menu paused goes on, through the transport, which swaps its Resume for Pause.
    if (m_bNeedRecoverTimeline) {
      // Cleared at once, so that one halt by the menu leads to one resume.
      m_bNeedRecoverTimeline = false;
      if (UIRoot* root = UIRoot::GetInstance()) root->OnPressResume();
    }
    _ShowMainMenuTitle(false);
    if (GameVideoManager* videos = GameVideoManager::Instance();
        videos && videos->IsSceneContainPlayList(ActiveScene()))
      videos->VideoManagerKeyupEscape();
  }
  // Needed for the start menu, where showing the title does not close the options. After the other
  // branch it finds them hidden and does nothing.
  HideOptions();
}

// Switches between the open menu and the game view. The menu button and the option background are
// shown exactly when the title is not.
void UIMainMenuComponent::_ShowMainMenuTitle(bool show) {
  if (OptionBackground) OptionBackground->SetActive(!show);
  if (engine::SceneObject* button = object().Find("MenuButton")) button->SetActive(!show);
  engine::SetActive(Background, show);
  engine::SetActive(MainMenuTitle, show);
  if (show)
    _followSaveDataShowButtonGroup();
  else
    HideOptions();
}

void UIMainMenuComponent::HideOptions() {
  if (MainMenuOption && MainMenuOption->object().IsActive()) {
    MainMenuOption->object().SetActive(false);
    // Taken off the stack as well, or a later step back would bring the hidden options up again.
    RemoveFromBackStack(&MainMenuOption->object());
  }
}

void UIMainMenuComponent::ForgetRunForNewGame() {
  if (GameSaveManager* save = GameSaveManager::Instance()) {
    save->InitTutorialFinishedCounts();
    // A new game after a reset of all data must not be wiped by the next launch's first-start setup.
    if (save->GetSaveData() && save->GetSaveData()->IsPlayerFirstSetting) save->GameFirstSettingFinished();
  }
  GlobalData::ClearSceneTimesData(true);
}

// The questions share one dialog and differ in text and confirm action. Cancel leads to
// OnClickCancel whichever was asked.
void UIMainMenuComponent::AskDialog(const std::string& key, engine::Callback<> confirm) {
  if (!DoubleCheckCom) return;
  DoubleCheckCom->SetDoubleCheckData(key, std::move(confirm), {this, &UIMainMenuComponent::OnClickCancel},
                                     {this, &UIMainMenuComponent::_OnInitAction});
}

void UIMainMenuComponent::OnClickNewGame() {
  if (IntroGuard()) return;
  HideOptions();
  GameSaveManager* save = GameSaveManager::Instance();
  if (IsStartMenu) {
    if (save) save->DlcEnterFlag = false;
    // The game's first level, index 0, tells whether there is progress to lose. If its record is
    // missing, the question is asked to be on the cautious side.
    KestrumLevelSaveData* first =
        save && save->GetSaveData() ? save->GetSaveData()->GetOriginalLevelSaveData(0) : nullptr;
    // Nothing would be lost, so nothing is asked.
    if (first && !first->IsLevelFrontFinished) {
      if (DoubleCheckCom) PushBackToUpperLevelStack(&DoubleCheckCom->object());
      return _OnStartmenuNewGame();
    }
    AskDialog(TagNewGameDesc, {this, &UIMainMenuComponent::_OnStartmenuNewGame});
  } else {
    AskDialog(TagNewGameDesc, {this, &UIMainMenuComponent::_newGameProcessMainmenu});
  }
  if (DoubleCheckCom) PushBackToUpperLevelStack(&DoubleCheckCom->object());
}

void UIMainMenuComponent::_OnStartmenuNewGame() {
  StopMenuMusic();
  _OnStartmenuNewGameNoStopMusic();
}

void UIMainMenuComponent::_OnStartmenuNewGameNoStopMusic() {
  ForgetRunForNewGame();
  // Falls back to the shared instance when no start menu was assigned in the scene.
  if (StartMenuSettingComponent* start = StartMenu ? StartMenu.Get() : StartMenuSettingComponent::instance())
    start->StartNewGameFromStartMenu();
}

// Starts over from the pause menu. The target depends on the game being played: the base game
// returns to the trial room with the last level set to 0, the second DLC goes to the scene of its
// current flow step, and the other DLC goes to its transition scene.
void UIMainMenuComponent::_newGameProcessMainmenu() {
  ForgetRunForNewGame();
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->CleanVideoInfo();
  // Time and sound were held by the pause; without this the next scene would begin with them still
  // held.
  _pauseMethod(false);
  GlobalManager* global = GlobalManager::Instance();
  std::string target;
  if (!GlobalManager::IsDlcGame()) {
    GlobalData::LastLevelID() = 0;
    target = TrialRoomSceneName;
  } else if (global && global->IsSecondDlc()) {
    // The index is updated and the flow processed before the step is read, because the target
    // comes from the resulting step.
    global->UpdateCurrentFlowStatusIndex(true);
    global->ProcessFlowLogic();
    if (const FlowStatusLogic* step = global->GetCurrentFlowStatusLogic()) target = step->strSenceName;
  } else if (global) {
    target = global->FristDLCTransitionName;
  }
  if (GameSaveManager* save = GameSaveManager::Instance()) {
    save->NewGame();
    engine::LogInfo("UIMainMenuComponent _newGameProcess CleanNameAnswerData");
    save->CleanNameAnswerData();
  }
  if (BulletDataManager* comments = BulletDataManager::Instance()) comments->DeleteALLBulletData();
  engine::Audio::Get().StopAll();
  Initiate::Fade(target);
}

void UIMainMenuComponent::OnClickBackToStartMenu() {
  HideOptions();
  AskDialog(TagBackToStartMenu, {this, &UIMainMenuComponent::_backToStartMenu});
}

void UIMainMenuComponent::_backToStartMenu() {
  GlobalData::ClearSceneTimesData(false);
  // This lets time run again, so a level that is playing is paused right after it; otherwise its
  // story could run on under the fade.
  _pauseMethod(false);
  if (LevelIsPlaying())
    if (TimelineManager* timelines = TimelineManager::GetInstance()) timelines->Pause();
  if (ActiveScene() == "TrialRoom")
    if (TrialRoomController* room = engine::FindComponent<TrialRoomController>()) room->StopStepSound();
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->CleanVideoInfo();
  if (GlobalManager* global = GlobalManager::Instance()) global->MovieBeforeCredit = false;
  Initiate::Fade(StrStartMenuScene);
}

void UIMainMenuComponent::_quitApplication() { engine::Quit(); }

void UIMainMenuComponent::OnClickQuitGame() {
  HideOptions();
  AskDialog(TagQuitGameDesc, {this, &UIMainMenuComponent::_quitApplication});
}

void UIMainMenuComponent::OnClickQuitGameFromStartMenu() {
  if (IntroGuard()) return;
  if (DoubleCheckCom) PushBackToUpperLevelStack(&DoubleCheckCom->object());
  HideOptions();
  AskDialog(TagQuitGameDescStartMenu, {this, &UIMainMenuComponent::_quitApplication});
}

void UIMainMenuComponent::OnClickCancel() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!IsStartMenu && save && save->IsCheat) save->SetGameFinished();
  if (DoubleCheckCom) {
    DoubleCheckCom->object().SetActive(false);
    RemoveFromBackStack(&DoubleCheckCom->object());
  }
  // The action is set once Escape has been handled outside the start scene. Cancelling then closes
  // the whole menu instead of returning to the buttons.
  if (!Action_DownDoubleCheckCancel)
    ShowButtonLst(true);
  else
    Action_DownDoubleCheckCancel();
}

// Makes Escape a toggle outside the start scene: the first press pauses and asks about going back
// to the start menu, the next one closes the dialog and resumes. It returns false only in the
// start scene, which tells callers to go on with their own handling.
bool UIMainMenuComponent::BackToBeforeScene_DoubleCheckSetting() {
  if (ActiveScene() == kStartScene) return false;
  if (!Action_DownDoubleCheckCancel)
    Action_DownDoubleCheckCancel = {this, &UIMainMenuComponent::_downDoubleCheckCancel};
  if (DoubleCheckCom && DoubleCheckCom->object().IsActive()) {
    // Resume comes first and clears the pause. Cancel then reaches Resume a second time through
    // _downDoubleCheckCancel, which finds nothing left to release.
    OnClickResume();
    OnClickCancel();
  } else {
    // Hides the menu's background, so the question appears without the menu behind it.
    engine::SetActive(Background, false);
    OnClickBackToStartMenu();
    _pauseMethod(true);
  }
  return true;
}

void UIMainMenuComponent::_downDoubleCheckCancel() {
  engine::SetActive(Background, false);
  ShowButtonLst(false);
  OnClickResume();
  if (GlobalManager* global = GlobalManager::Instance()) global->IsPaused = false;
  if (IsStartMenu || m_bTrialRoom) return;
  GameVideoManager* videos = GameVideoManager::Instance();
  KestrumVideoPlay* play = videos ? videos->GetKestrumVideoPlay() : nullptr;
  MoviePlayer* player = play ? play->movie_player() : nullptr;
  // The video manager is told only if no film is running; one that already plays is left alone.
  if (videos && !(player && player->isPlaying())) videos->VideoManagerKeyupEscape();
}

void UIMainMenuComponent::OnEscButton() {
  // Outside the start scene the toggle handles the press completely, so the rest of this method
  // runs only in the start scene.
  if (BackToBeforeScene_DoubleCheckSetting() || GlitchRunning()) return;
  if (!IsStartMenu && !m_bTrialRoom)
    if (GameVideoManager* videos = GameVideoManager::Instance()) videos->VideoManagerKeyupEscape();
  // Read before _escapeClick changes the background, because the later test needs to know how the
  // menu stood before the press.
  const bool shown = Background && Background->IsActive();
  if (m_creditComponent && m_creditComponent->object().IsActive()) return;
  _escapeClick(!shown);
  if (!shown && LevelIsPlaying()) {
    if (UIRoot* root = UIRoot::GetInstance()) root->OnPauseGame();
    // Marks the story as halted by the menu, so that Resume starts it again.
    m_bNeedRecoverTimeline = true;
  }
}

void UIMainMenuComponent::OnClickMenu() {
  if (UIRoot* root = UIRoot::GetInstance(); root && LevelIsPlaying()) {
    // The level is checked again afterwards. If it still plays, the press did not halt it and
    // there is nothing to recover. A story that stood still before the click skips this block, so
    // the player's own pause is kept.
    root->OnPressPause();
    // Resume goes on only with what the menu itself held.
    m_bNeedRecoverTimeline = !LevelIsPlaying();
  }
  BackToStartMenu();
}

void UIMainMenuComponent::_escapeClick(bool show) {
  _pauseMethod(show);
  if (BackToBeforeScene_DoubleCheckSetting()) return;
  _ShowMainMenuTitle(show);
  UnselectAllBtn();
  if (!show && DoubleCheckCom) DoubleCheckCom->object().SetActive(false);
}

// The start menu replaces its buttons with the options. The pause menu leaves them in view, and
// unselecting them makes the clicked Option button usable again.
void UIMainMenuComponent::OnClickOption() {
  if (IntroGuard() || !MainMenuOption) return;
  MainMenuOption->object().SetActive(true);
  if (IsStartMenu) {
    ShowButtonLst(false);
  } else {
    UnselectAllBtn();
  }
  PushBackToUpperLevelStack(&MainMenuOption->object());
}

void UIMainMenuComponent::OnClickLevelChoose() {
  if (IntroGuard()) return;
  ShowButtonLst(false);
  if (LevelSelectObject) LevelSelectObject->OpenBaseLevelUI();
}

void UIMainMenuComponent::OnClickDLC() {
  if (!IsStartMenu || IntroGuard()) return;
  ShowButtonLst(false);
  OpenDLCMenuPanel();
}

// Opens the panel without a click: unlike OnClickDLC it does not check the intro or hide the
// buttons, and it starts the panel's animations itself.
void UIMainMenuComponent::ShowDLCMenu() {
  OpenDLCMenuPanel();
  if (DLCMenu) PlayAnimationsUnder(DLCMenu->object());
}

void UIMainMenuComponent::OpenDLCMenuPanel() {
  if (!DLCMenu) return;
  DLCMenu->OpenDlcMenu(0);
  engine::SetActive(BackToMenu, true);
  PushBackToUpperLevelStack(&DLCMenu->object());
}

void UIMainMenuComponent::PlayAnimationsUnder(engine::SceneObject& panel) {
  for (engine::ClipPlayer* animation : panel.GetAllBelow<engine::ClipPlayer>()) animation->Play();
}

void UIMainMenuComponent::OnClickBackToMainMenu() {
  // A level selection opened from the DLC menu goes back there first. The flag is cleared on the
  // way, so the next call returns to the main menu.
  if (LevelSelectObject && LevelSelectObject->isFromDlcMenu && DLCMenu) {
    DLCMenu->object().SetActive(true);
    DLCMenu->OnClickBackToMenu();
    LevelSelectObject->isFromDlcMenu = false;
    return;
  }
  // Done before the title is shown, because showing it reads the save to choose the entries.
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetDlcGame(false);
  _ShowMainMenuTitle(true);
  for (engine::SceneObject* panel : {LevelSelectObject ? &LevelSelectObject->object() : nullptr,
                                     DLCMenu ? &DLCMenu->object() : nullptr, DLCCredit.Get()}) {
    if (!panel) continue;
    panel->SetActive(false);
    // Hidden panels leave the stack too, so stepping back does not reopen them.
    RemoveFromBackStack(panel);
  }
}

// Stays in the scene, unlike _backToStartMenu. The options leave the stack before the step back:
// with only title and options on it, the title remains and is simply shown.
void UIMainMenuComponent::BackToStartMenu() {
  UnselectAllBtn();
  _ShowMainMenuTitle(true);
  HideOptions();
  BackToUpperLevel();
}

void UIMainMenuComponent::ShowButtonLst(bool show) {
  // Unselecting first brings the buttons back in their normal colour and, where clicking disables
  // them, clickable.
  if (show) UnselectAllBtn();
  if (UIRoot* root = UIRoot::GetInstance(); root && root->NoticeFlag && root->NoticeFlag->IsActive())
    root->HideNoticeFlag(true);
  engine::SetActive(ButtonLstObject, show);
  TellStartMenu();
}

void UIMainMenuComponent::TellStartMenu() {
  if (StartMenu) StartMenu->ShowBtnUserLicense(true);
}

// Goes one panel back. The DLC menu is reopened through its own method and has its animations
// played, whereas other panels are only activated.
void UIMainMenuComponent::BackToUpperLevel() {
  engine::SceneObject* top = BackToUpperLevel_Stack.Back();
  if (!top) return;
  if (top->name == "DLCMenu" && DLCMenu) {
    DLCMenu->OpenDlcMenu(0);
    PlayAnimationsUnder(DLCMenu->object());
  } else {
    top->SetActive(true);
  }
  // With nothing but the bottom panel left, the player is out of the DLC panels, so the save
  // returns to the base game. With title and DLC menu on the stack the size is 2 and the DLC mode
  // stays.
  if (BackToUpperLevel_Stack.Size() < 2)
    if (GameSaveManager* save = GameSaveManager::Instance()) save->SetDlcGame(false);
}

bool UIMainMenuComponent::IsDlcMenuOnBackStack() const {
  // Compares the object itself, not its name as BackToUpperLevel does.
  return DLCMenu && BackToUpperLevel_Stack.Contains(&DLCMenu->object());
}

void UIMainMenuComponent::ShowOrHideBackToMenu(bool show) { engine::SetActive(BackToMenu, show); }

void UIMainMenuComponent::ShowOrHideMask(bool show) {
  const GlobalManager* global = GlobalManager::Instance();
  // References not set in the scene are searched for by name, and the text is taken from the
  // mask's first child.
  if (!ABLoadingMask)
    if (engine::SceneObject* mask = engine::FindObject("LoadABMask")) ABLoadingMask = mask->Get<engine::Image>();
  if (!ABLoadingText && ABLoadingMask && ABLoadingMask->object().ChildCount() > 0)
    ABLoadingText = ABLoadingMask->object().Child(0)->Get<engine::Text>();
  // If the bundles cannot be reset there is nothing to wait for, so the mask goes away even when
  // the caller asked to show it.
  if (global && !global->CanResetAssetBundle) {
    if (ABLoadingMask) ABLoadingMask->object().SetActive(false);
    if (ABLoadingText) ABLoadingText->SetEnabled(false);
    return;
  }
  if (ActiveScene().find(kStartScene) == std::string::npos || !ABLoadingMask) return;
  // A fade still running would keep lowering the alpha of a mask that has just been shown, and two
  // fades at once would fight over it.
  StopRoutine("FadeAway");
  if (show) {
    ABLoadingMask->object().SetActive(true);
    ABLoadingMask->SetEnabled(true);
    ABLoadingMask->color.a = 1;
    if (ABLoadingText) {
      ABLoadingText->SetEnabled(true);
      ABLoadingText->color = ABLoadingMask->color;
    }
    return;
  }
  StartRoutine(FadeAway(), "FadeAway");
}

// Lowers the alpha by 1 per second, so it falls below 0.05 after about 0.95 seconds. It switches
// off the two components but leaves their objects active, which is why showing the mask enables
// both again.
engine::Routine UIMainMenuComponent::FadeAway() {
  for (float alpha = 1; ABLoadingMask;) {
    co_await engine::EndOfFrame();
    // Checked again after the wait, since the mask may have been destroyed in the meantime.
    if (!ABLoadingMask) co_return;
    alpha -= engine::DeltaTime();
    ABLoadingMask->color.a = alpha;
    if (ABLoadingText) ABLoadingText->color = ABLoadingMask->color;
    if (alpha >= kMaskFadeEnd) continue;
    ABLoadingMask->SetEnabled(false);
    if (ABLoadingText) ABLoadingText->SetEnabled(false);
    co_return;
  }
}

bool UIMainMenuComponent::IsModalWnd() const {
  return (ButtonLstObject && ButtonLstObject->IsActive()) || (DoubleCheckCom && DoubleCheckCom->object().IsActive());
}

void UIMainMenuComponent::StopMenuMusic() {
  if (!StartMenu) return;
  StartMenu->StopMenuMusic();
  StartMenu->StopNextLogoMusic();
}

void UIMainMenuComponent::UnselectAllBtn() {
  if (m_buttonGroup) m_buttonGroup->UnselectAllButton();
}

// Without a localization manager the answer is false, so the menu takes the English background.
bool UIMainMenuComponent::IsChineseVersion() const {
  const LocalizationManager* words = LocalizationManager::Instance();
  return words && words->GetTag() == LocalizationManager::LocalizationLanguageTag::LocalizationLanguageTag_CHN;
}

void UIMainMenuComponent::OnClickConfirmResetData() {
  if (GameSaveManager* save = GameSaveManager::Instance()) save->InitSaveData();
  engine::SetActive(GameObjNotifyInitData, false);
  StartRoutine(HideInitDataNotice(), "HideInitDataNotice");
}

engine::Routine UIMainMenuComponent::HideInitDataNotice() {
  if (TxtInitDataSuccess) {
    TxtInitDataSuccess->object().SetActive(true);
    TxtInitDataSuccess->color.a = 1;
    TxtInitDataSuccess->FadeTint({1, 1, 1, 0}, TimeToHideInitDataSuccess);
  }
  // Waits as long as the text fades, and also when there is no text. Only then do the buttons
  // return, filled anew from the reset save.
  co_await engine::Seconds(TimeToHideInitDataSuccess);
  ShowButtonLst(true);
  _dataInitSuccess();
}

void UIMainMenuComponent::OnClickCredits() { HideOptions(); }

// A click on the pause menu closes an open drop-down list of the options.
void UIMainMenuComponent::OnPointerClick(const engine::PointerEvent&) {
  if (!IsStartMenu && MainMenuOption && MainMenuOption->DropDownCom) MainMenuOption->DropDownCom->DestroyDropDownList();
}

void UIMainMenuComponent::_languageChanged() {
  const bool english = !IsChineseVersion();
  // Languages other than Chinese count as English here. In the mainland edition Chinese leaves the
  // picture from the scene untouched; elsewhere it takes ChnTexture.
  if (BgRawImage && !(Mainland() && !english)) BgRawImage->texture = english ? EngTexture : ChnTexture;
  if (TxtUserLicense)
    if (LocalizationUIText* local = TxtUserLicense->object().Get<LocalizationUIText>()) local->ResetText();
}

}  // namespace game
