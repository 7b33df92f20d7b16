#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/frontend/menu/menu_choices.h"

namespace engine {
class Director;
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace game {

class StartMenuSettingComponent;
class UIButtonGroupComponent;
class UICreditViewComponent;
class UIMainMenuDLCMenu;
class UIMainMenuDoubleCheck;
class UIMainMenuOption;
class UIMainMenuSelectLevel;

/// The start menu of the start-up scene and the pause menu of the other scenes: its button set follows the save, it
/// pauses game time and sound, asks before leaving, and keeps a back stack of the panels it opened.
class UIMainMenuComponent final : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<UIMainMenuComponent>& type);
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  /// A click on the pause menu closes the open list of the options' resolution choice.
  void OnPointerClick(const engine::PointerEvent& event) override;

  // Buttons and dialogs.
  void OnClickResume();
  void OnClickNewGame();
  void OnStartmenuNewGame() { _OnStartmenuNewGame(); }
  void _OnStartmenuNewGame();
  void _OnStartmenuNewGameNoStopMusic();
  void OnClickOption();
  void OnClickLevelChoose();
  void OnClickDLC();
  void ShowDLCMenu();
  void OnClickBackToStartMenu();
  void OnClickQuitGame();
  void OnClickQuitGameFromStartMenu();
  void OnClickCancel();
  void OnEscButton();
  /// A chapter's Menu button: opens the list over the story, which it pauses when it plays, so that Resume goes on
  /// with it; a story the player had paused stays paused.
  void OnClickMenu();
  void OnClickReturnToGame() { _escapeClick(false); }
  void OnClickBackToMainMenu();
  void BackToStartMenu();
  void OnClickConfirmResetData();
  void OnClickCredits();

  // Continue.
  void OnClickLoadGame();
  void PrepareVideoProcess();
  bool _NeedGotoMovieScene() const;

  // For the other screens.
  void ShowButtonLst(bool show);
  void ShowButtonLst() { ShowButtonLst(true); }
  void PushBackToUpperLevelStack(engine::SceneObject* panel) { BackToUpperLevel_Stack.Push(panel); }
  void BackToUpperLevel();
  void ResetBackToUpperLevelStack() { BackToUpperLevel_Stack.Reset(MainMenuTitle.Get()); }
  /// A panel that closed itself by its own button.
  void RemoveFromBackStack(const engine::SceneObject* panel) { BackToUpperLevel_Stack.Remove(panel); }
  bool IsDlcMenuOnBackStack() const;
  void ShowOrHideBackToMenu(bool show);
  void ShowOrHideMask(bool show);
  bool IsModalWnd() const;
  void RegisteResumeGameAction(engine::Callback<> action) { m_actionResume = std::move(action); }
  void StopMenuMusic();
  void UnselectAllBtn();
  bool IsChineseVersion() const;
  bool BackToBeforeScene_DoubleCheckSetting();
  /// Whether the intro of the start menu still holds its buttons back.
  bool IntroGuard() const;
  const PanelBackStack& BackStack() const { return BackToUpperLevel_Stack; }

  engine::Ref<UIMainMenuOption> MainMenuOption;
  engine::Ref<UIMainMenuOption> Mobile_MainMenuOption;
  engine::Ref<engine::SceneObject> ButtonLstObject;
  engine::Ref<UIMainMenuSelectLevel> LevelSelectObject;
  engine::Ref<UIMainMenuDoubleCheck> DoubleCheckCom;
  engine::Ref<StartMenuSettingComponent> StartMenu;
  std::string TagNewGameDesc, TagQuitGameDesc, TagQuitGameDescStartMenu, TagBackToStartMenu;
  engine::Ref<engine::SceneObject> Background;
  engine::Ref<engine::SceneObject> MainMenuTitle;
  std::vector<std::string> LstExtraSceneCanOpenMainMenu;
  engine::Ref<engine::SceneObject> OptionBackground;
  engine::Ref<engine::SceneObject> RedLineTrans;
  float EachHeightOfRedLineSeg = 0.2f;
  std::string TrialRoomSceneName = "TrialRoom";
  engine::Vec3 m_vecSaleOfRedLine{1, 1, 1};
  bool IsStartMenu = false;
  engine::Ref<engine::SceneObject> GameObjNotifyInitData;
  engine::Ref<engine::Text> TxtInitDataSuccess;
  engine::Ref<engine::Image> ABLoadingMask;
  engine::Ref<engine::Text> ABLoadingText;
  float TimeToHideInitDataSuccess = 1;
  std::string TagResumeText, TagNewGameText, TagOptionText, TagSelectLevelText, TagBackToStartMenuText, TagDLCText;
  std::string StrStartMenuScene = "BeforeGameSetting";
  bool m_bIsValidScene = false;
  engine::Ref<UICreditViewComponent> m_creditComponent;
  engine::SoundId UIEventMuteVoice, UIEventUnmuteVoice, UIEventPauseMusic, UIEventResumeMusic;
  engine::Ref<engine::RawImage> BgRawImage;
  engine::Ref<engine::Texture> EngTexture, ChnTexture;
  engine::Ref<engine::Text> TxtUserLicense;
  engine::Ref<engine::Director> PlayableAnimation;
  engine::Ref<UIMainMenuDLCMenu> DLCMenu;
  engine::Ref<engine::SceneObject> DLCCredit;
  bool m_bNeedRecoverTimeline = false;
  float m_fStopAnimationTime = 0;
  float m_fEachBtnAnim = 0;
  int m_nCountOfAnimButton = 6;
  bool m_bTrialRoom = false;
  bool isFirstGame = true;
  engine::Ref<engine::SceneObject> BackToMenu;

 private:
  /// Bigger menus for fingers on a phone.
  void LayOutForPhone();
  void _languageChanged();
  void _registeSaveManager();
  void _dataInitSuccess();
  void _followSaveDataShowButtonGroup();
  void OpenDLCMenuPanel();
  /// Between 16:10 and 2:1 at a height of 1080 the background spans the whole width.
  void FitBackgroundToWideScreen();
  /// Starts every animation of a panel that comes back into view.
  static void PlayAnimationsUnder(engine::SceneObject& panel);
  engine::Callback<> ActionFor(MenuEntry entry);
  std::string LabelFor(MenuEntry entry) const;
  void _pauseMethod(bool on);
  void _escapeClick(bool show);
  void _ShowMainMenuTitle(bool show);
  void _OnInitAction() { ShowButtonLst(false); }
  void _newGameProcessMainmenu();
  void _backToStartMenu();
  void _quitApplication();
  void _downDoubleCheckCancel();
  void HideOptions();
  void AskDialog(const std::string& key, engine::Callback<> confirm);
  /// What a new game forgets of the run. It happens only once the new game really starts.
  static void ForgetRunForNewGame();
  engine::Routine FadeAway();
  engine::Routine HideInitDataNotice();
  void TellStartMenu();

  engine::Ref<UIButtonGroupComponent> m_buttonGroup;
  engine::Callback<> m_actionResume;
  bool m_bLocalizeInit = false;
  engine::Callback<> Action_DownDoubleCheckCancel;
  PanelBackStack BackToUpperLevel_Stack;
};

}  // namespace game
