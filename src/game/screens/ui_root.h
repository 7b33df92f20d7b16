#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class Frame;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

enum class AnswerType;
class BulletScreenControlller;
class EndingPanelController;
class EyesOpenController;
class Input_Game;
class PlayPanelController;
class StarField2D;

/// The root of a level's screen. It finds its panels, shows the story time, turns drags of the time bar into seeks, and
/// is the one way by which the rest of the game reaches the panels. An operation on an absent panel does nothing.
class UIRoot final : public engine::Component {
 public:
  enum class UISoundType {
    UISoundType_Trigger,
    UISoundType_Confirm,
    UISoundType_Erase,
    UISoundType_Subtle,
    UISoundType_PaperFlip,
    UISoundType_PaperTear,
  };
  enum class _EnumScreenRate { Default, _16_X_9, _4_X_3, _812_X_375 };

  static void Describe(engine::Type<UIRoot>& type);
  /// Null outside level scenes.
  static UIRoot* GetInstance();
  /// The class of the screen's aspect ratio.
  static _EnumScreenRate DudgeScreenRate();
  static _EnumScreenRate ScreenRateOf(int width, int height);

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void CheckContent() override;

  // Set-up.
  /// Has the canvas drawn by the scene's "UICamera".
  void SetCamera();
  engine::Camera* GetCamera() const;
  engine::Camera* GetUICamera() const { return GetCamera(); }
  void InitPanels();
  void InitAnswerPanel();
  void InitAnswerPanelEx() {}
  void SetUIVisible(bool visible);
  void SetEyesMaskActive(bool active);
  void OpenEyes();
  bool IsModalWndShow() const;
  void finishScene();

  // Story time and the time bar.
  void SetTotalTime(double seconds);
  void SetTimeLineTime();
  void SetCompleteTime();
  void OnTimeUpdate();
  void OnCompleteTimeUpdate();
  /// Seeks when the bar has moved more than a second away from the story.
  void OnTimelinePBChanged();
  /// Makes a seek that had to wait.
  void FollowTimelineLargeChanged();
  void SetBookMark();
  void SetSubtitle(const std::string& text);

  // Transport, straight to the level manager.
  void OnStartGame();
  void OnPauseGame();
  void OnResumeGame();
  void OnRestartGame();
  void OnFastForwardGame();
  void OnStopFastForwardGame();
  void OnFastBackwardGame();
  void OnStopFastBackwardGame();

  // Transport for controls, while the level lets them be clicked.
  void OnClickPlay();
  void ClickPlayNoBtnSound();
  void OnClickPause();
  void OnClickResume();
  void OnClickRestart();
  void OnClickFastForward();
  void OnClickFastBackward();
  void OnClickStopFastForward();

  // Transport for keys and pads, through the play panel's buttons.
  void OnPressPlay();
  void OnPressRestart();
  void OnPressPause();
  void OnPressResume();
  void OnPressFastForward();
  void OnPressFastBackward();
  bool IsPlayBtnEnable() const;
  bool IsResumeBtnEnable() const;
  bool IsPauseBtnEnable() const;
  bool IsRestartBtnEnable() const;
  bool IsFastForwardBtnEnable() const;
  bool IsFastBackwardBtnEnable() const;
  bool IsSubmitBtnEnable() const;
  void PlayPlayerPanelUIAnimations();
  /// Pauses while the player works on names or questions, and resumes when the avatar has the controls again.
  void UpdateMoveMode();

  // Ways out of the level.
  void OnLoadGameScene();
  void OnLoadNextScene();
  void OnEnterMainScene();
  /// Leaves a solved level.
  void OnEnter3DScene();
  void OnPlayPostTimeline();
  void OnBackTo3DScene();
  void OnClickBackTo3DScene() { OnBackTo3DScene(); }
  void GotoTransitionScene();

  // Panels.
  void OnShowConfirmPanel();
  void OnCloseConfirmPanel();
  void OnShowAnswerPanel();
  void OnCloseAnswerPanel();
  void OnShowEndingAnswer();
  void OnCloseAnswerEndingPanel();
  void OnShowSpecialAnswerPanel(int index);
  void OnCloseSpecialAnswerPanel(int index);
  void OnShowAnswerChooseNamePanel(AnswerType answer_type);
  void OnRefreshChooseNamePanelUI();
  void OnCloseAnswerChooseNamePanel();
  void RrefreshDefaultFocusedFlagUI();
  void SetNamePanelCanInteracted(bool flag, bool changeGameState = true);
  void SetQuestionPanelCanInteracted(bool flag);
  void OnShowResultPanel();
  void OnCloseResultPanel();
  void OnPressResultNextScene();
  void OnPressResultRestart();
  void OpenNoteUI(int actorIndex);
  void CloseNoteUI();
  void HideNoticeFlag(bool /*hide*/) {}

  // Guide, tooltip and star field.
  void ShowGuideText(const std::string& text);
  void HideGuideText();
  /// Guide pictures count from 1.
  void ShowGuideImage(int index);
  void HideGuideImage(int index);
  void SetGuideMode(bool guide_mode);
  void SetPlayPanelGuideMode(bool guide_mode);
  void ShowToolTips(bool show);
  void UpdateToolTipsPos(engine::Frame* element);
  void SetToolTipsContent(const std::string& key);
  void CreateDynamicLines(engine::SceneObject* name_flag);
  void DestroyDynamicLines();

  // Moving comments.
  void AddNewBullet(int second, const std::string& text, float row);
  /// A comment that the player has just written, which crosses before those still waiting.
  void AddWrittenBullet(int second, const std::string& text, float row);
  void PauseBullets();
  void ResumeBullets();
  void DestoryBullets();
  void OnBulletScreenVisible();
  void RedrawBulletFlags();

  // Sounds and test controls.
  void PlayUISound(UISoundType sound_type);
  void PlaySubmitAudioEffect();
  void OnOccSliderChanged();
  void OnOccSliderChanged2();
  void OnDoorValueChanged();

  engine::Ref<engine::SceneObject> NameFlagTemplate;
  engine::Ref<StarField2D> StarField;
  engine::Ref<engine::Text> SubtitleText;
  engine::Ref<engine::SceneObject> TemplateBulletDeleteTutorial;
  engine::Ref<engine::SceneObject> ToolTipsGo;

  /// A child of the usual name takes the place of what the content has set.
  engine::Ref<engine::SceneObject> PlayPanel, EditorPanel, ConfirmPanel, ResultPanel, EndingPanel, ModePanel,
      QuestionPanel, QuestionMask, GuideRoot, LeftMask, RightMask, GuidePanel, NamePadPanel, AnswerPanel,
      SpecialAnswerPanel, AnswerChooseNamePanel, NotePanel, NoticeFlag, TopBar, Mainmenu;

  engine::Ref<PlayPanelController> playPanelController;
  engine::Ref<EyesOpenController> eoc;
  engine::Ref<BulletScreenControlller> bsc;
  engine::Ref<EndingPanelController> epc;
  engine::Ref<engine::Toggle> BulletVisibleToggle;
  /// The time bar; its value is the fraction of the story that has passed.
  engine::Ref<engine::Slider> TimeProgress;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Text> TotalTimeText;
  /// The date and the time of day in the story.
  engine::Ref<engine::Text> CompleteTimeText;
  engine::Ref<engine::SceneObject> TemplateMaskBackground;
  std::vector<engine::Ref<engine::SceneObject>> SpecialAnswerPanelList;
  engine::Callback<int> SpecialAnserPanelShowAction;

  /// Names of sound events.
  std::string UISoundTrigger, UISoundConfirm, UISoundErase, UISoundSubtle, UISoundPaperFlip, UISoundPaperTear,
      SubmitCorrectEvt;

  engine::Ref<engine::Slider> OccSlider, OccSlider2;
  engine::Ref<engine::SceneObject> DoorGo;
  engine::Ref<engine::Toggle> DoorToggle;
  engine::Ref<engine::SceneObject> EndingAnswerPanel;

  /// The play panel's controller; null without a play panel.
  PlayPanelController* Transport() const;

 private:
  void FindPanels();
  void FindCamera();
  std::shared_ptr<Input_Game> MakeInputHandler();
  void TintTutorialTips();
  void InitDateTime();
  void ShowClock(double story_seconds);
  /// The date and the time of day speak the language that is now chosen.
  void OnLanguageChanged();
  void SeekToBar();
  void SwapWithMenu(engine::SceneObject* panel, bool show);

  double CurrentTime = 0;
  /// The time of day at the story's first second.
  double BaseTime = 0;
  double TotalTime = 0;
  std::string DateString;
  std::string MeridiemString;
  std::vector<engine::Ref<engine::SceneObject>> GuideList;
  std::shared_ptr<Input_Game> input;
  engine::Ref<engine::Canvas> cv;
  engine::Ref<engine::SceneObject> cameraGo;
  engine::Ref<engine::Camera> uicamera;
  float LastTimelineLargeChangedTime = 0;
  bool NeedFollowTimelineLargeChanged = false;
};

}  // namespace game
