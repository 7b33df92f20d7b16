#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Director;
class Frame;
class Slider;
class Text;
class TextField;
}  // namespace engine

namespace game {

/// The transport bar of a level: its buttons, the time bar with marker and comment flags, and the comment input.
class PlayPanelController final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayPanelController>& type);

  void OnStart() override;
  void OnFrame() override;
  void Init();
  void PlayUIAnimations();

  // What a click on the button would do.
  void OnClickPlay();
  void OnClickPause();
  void OnClickResume();
  void OnClickRestart();
  void OnClickFastForward();
  void OnClickFastBackward();

  // For the buttons' click lists, which know StartStory as "OnStart".
  void StartStory();
  void OnPause();
  void OnResume();
  void OnRestart();
  void OnFasstForward();
  void OnStopFastForward();
  void OnFasstBackward();
  void OnStopFastBackward();

  bool IsPlayBtnEnable() const { return engine::IsActive(PlayBtnGO); }
  bool IsResumeBtnEnable() const { return engine::IsActive(ResumeBtnGo); }
  bool IsPauseBtnEnable() const { return engine::IsActive(PauseBtnGo); }
  bool IsRestartBtnEnable() const { return engine::IsActive(RestartBtnGo); }
  bool IsFastForwardBtnEnable() const { return true; }
  bool IsFastBackwardBtnEnable() const { return true; }

  // The time bar.
  void SetBookMark(double fraction);
  void SetProgressBarInteractable(bool interactable);
  /// Moves the bar by a fraction of its length.
  void MobileGotoTimeline(float step);
  /// Whether that fraction of the story lasts at least a second.
  bool MobileGetTimelineStep(float step) const;
  void OnDownTimelineProgress();
  void OnUpTimelineProgress();
  void OnEnterTimelineProgress();
  void OnExitTimelineProgress();
  void OnDragBeginTimelineProgress() {}
  void OnDragEndTimelineProgress();
  void OnClickTimelineProgress() { OnDragEndTimelineProgress(); }

  // Comments.
  void DrawBulletFlag();
  void SetInBulletTutorial(bool in_tutorial) { InBulletInputTutorial = in_tutorial; }
  void OnShowBulletInputField();
  void OnInputTextChanged();
  void GenerateNewBulletData();
  void SendCreateBullet(const std::string& text);
  void ClearBulletInput();
  void SetBulletInputFocoused();
  void RefreshPlayUIStatusByBulletToggle();
  void RefreshBulletSendBtnStatus(bool interactable);
  void OnShowPS4ImeDialog() {}
  void OnShowSwitchImeDialog() {}

  engine::Ref<engine::SceneObject> BookmarkGo;
  engine::Ref<engine::SceneObject> PlayBtnGO, ResumeBtnGo, PauseBtnGo, RestartBtnGo, FastForwardBtnGo,
      FastBackwardBtnGo;
  engine::Ref<engine::SceneObject> TimeProgressGo;
  engine::Ref<engine::SceneObject> BulletSettingPanelGo, BulletInputFieldGo, BulletSendBtnGo;
  engine::Ref<engine::Frame> BulletFlagsContainerRtf;
  engine::Ref<engine::SceneObject> TemplateBulletFlag;
  engine::Ref<engine::SceneObject> BulletToggleGo;
  /// The touch controller's own mark.
  bool IsDragingTimePB = false;

  /// While set, the comment field's placeholder shows this key's text and a growing row of dots.
  bool InBulletInputTutorial = false;
  std::string TagTutorialBulletInput;
  float CurrentDotTime = 0;
  float TotalDotTime = 0;

 private:
  static constexpr int TotalInputDotCnt = 3;

  void AnimatePlaceholder();
  void SendOnReturnKey();
  void MoveMarkerToPointer();
  void PlaceMarker(float x);
  float BarWidth() const;
  engine::TextField* CommentField() const;

  int CurrentInputDotCnt = 0;
  engine::Ref<engine::Director> director;
  engine::Ref<engine::Text> PHTxt;
  engine::Ref<engine::Slider> TimePb;
  bool Inited = false;
  bool Hovered = false;
};

}  // namespace game
