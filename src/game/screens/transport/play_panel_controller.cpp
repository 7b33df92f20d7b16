/*
 * Runs a level's transport bar and its comment input. Handlers such as OnPause pass clicks on to
 * UIRoot, while OnClickPause and OnClickResume swap the buttons themselves and call GameMgr
 * directly. OnFrame drives the tutorial placeholder, the Return key and the hover marker, which
 * shares BookmarkGo with SetBookMark. A comment goes from the input field through SendCreateBullet
 * to BulletDataManager, and DrawBulletFlag turns the stored comments into flags along the bar.
 * Init fills director, PHTxt and TimePb; until it has run, the methods that use them do nothing.
 */
#include "game/screens/transport/play_panel_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/sequencer/director.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/frame.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/input/pointer/mobile_joy_controller.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/layout/android_layout.h"
#include "game/screens/ui_root.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"

namespace game {

namespace {

// Fires the button's click list directly, without asking whether the button is interactable; a
// missing object or Button is skipped.
void Press(const engine::Ref<engine::SceneObject>& button) {
  if (auto* control = button ? button->Get<engine::Button>() : nullptr) control->clicked();
}

engine::Frame* FrameOf(const engine::SceneObject* object) { return object ? object->Get<engine::Frame>() : nullptr; }

// Asks for the Control base instead of Button, so that one call serves both the buttons and the
// time bar, which is a Slider.
void SetUsable(const engine::Ref<engine::SceneObject>& object, bool usable) {
  if (auto* control = object ? object->Get<engine::Control>() : nullptr) control->SetInteractable(usable);
}

}  // namespace

// Each member is registered under a string of its own, so renaming it in C++ leaves the registered
// name as it was. "OnStart" in this list reaches StartStory, not the component's own OnStart.
void PlayPanelController::Describe(engine::Type<PlayPanelController>& type) {
  type.Field("BookmarkGo", &PlayPanelController::BookmarkGo)
      .Field("PlayBtnGO", &PlayPanelController::PlayBtnGO)
      .Field("ResumeBtnGo", &PlayPanelController::ResumeBtnGo)
      .Field("PauseBtnGo", &PlayPanelController::PauseBtnGo)
      .Field("RestartBtnGo", &PlayPanelController::RestartBtnGo)
      .Field("FastForwardBtnGo", &PlayPanelController::FastForwardBtnGo)
      .Field("FastBackwardBtnGo", &PlayPanelController::FastBackwardBtnGo)
      .Field("TimeProgressGo", &PlayPanelController::TimeProgressGo)
      .Field("BulletSettingPanelGo", &PlayPanelController::BulletSettingPanelGo)
      .Field("BulletInputFieldGo", &PlayPanelController::BulletInputFieldGo)
      .Field("BulletSendBtnGo", &PlayPanelController::BulletSendBtnGo)
      .Field("BulletFlagsContainerRtf", &PlayPanelController::BulletFlagsContainerRtf)
      .Field("TemplateBulletFlag", &PlayPanelController::TemplateBulletFlag)
      .Field("BulletToggleGo", &PlayPanelController::BulletToggleGo)
      .Field("TagTutorialBulletInput", &PlayPanelController::TagTutorialBulletInput)
      .Field("TotalDotTime", &PlayPanelController::TotalDotTime)
      .Method("OnClickPlay", &PlayPanelController::OnClickPlay)
      .Method("OnClickPause", &PlayPanelController::OnClickPause)
      .Method("OnClickResume", &PlayPanelController::OnClickResume)
      .Method("OnClickRestart", &PlayPanelController::OnClickRestart)
      .Method("OnStart", &PlayPanelController::StartStory)
      .Method("OnPause", &PlayPanelController::OnPause)
      .Method("OnResume", &PlayPanelController::OnResume)
      .Method("OnRestart", &PlayPanelController::OnRestart)
      .Method("OnFasstForward", &PlayPanelController::OnFasstForward)
      .Method("OnStopFastForward", &PlayPanelController::OnStopFastForward)
      .Method("OnFasstBackward", &PlayPanelController::OnFasstBackward)
      .Method("OnStopFastBackward", &PlayPanelController::OnStopFastBackward)
      .Method("SetProgressBarInteractable", &PlayPanelController::SetProgressBarInteractable)
      .Method("PlayUIAnimations", &PlayPanelController::PlayUIAnimations)
      .Method("DrawBulletFlag", &PlayPanelController::DrawBulletFlag)
      .Method("SetInBulletTutorial", &PlayPanelController::SetInBulletTutorial)
      .Method("OnShowBulletInputField", &PlayPanelController::OnShowBulletInputField)
      .Method("OnInputTextChanged", &PlayPanelController::OnInputTextChanged)
      .Method("GenerateNewBulletData", &PlayPanelController::GenerateNewBulletData)
      .Method("OnEnterTimelineProgress", &PlayPanelController::OnEnterTimelineProgress)
      .Method("OnExitTimelineProgress", &PlayPanelController::OnExitTimelineProgress)
      .Method("OnDragBeginTimelineProgress", &PlayPanelController::OnDragBeginTimelineProgress)
      .Method("OnDragEndTimelineProgress", &PlayPanelController::OnDragEndTimelineProgress)
      .Method("OnClickTimelineProgress", &PlayPanelController::OnClickTimelineProgress);
}

void PlayPanelController::OnStart() {
  const GameMgr* level = GameMgr::GetInstance();
  // In an ending level the panel hides itself and Init is skipped, but the rest of OnStart still
  // runs.
  if (level && (level->IsLevelEnding1() || level->IsLevelEnding2() || level->IsLevelEnding3())) {
    object().SetActive(false);
  } else if (!Inited) {
    Init();
  }
  // The first and last names must match the whole scene name, while "LevelEnding" may stand
  // anywhere in it, so that numbered endings are caught too.
  const std::string& scene = engine::Scenes().ActiveName();
  if (scene != "BeforeGameSetting" && scene.find("LevelEnding") == std::string::npos && scene != "TrialRoom") {
    Android_Layout::Instance()->CreatePlayPanelMaskRect(&object());
  }
  // Down and Up work as a pair: the touch controller's updates stop while the bar is pressed and
  // go on after the release.
  if (auto* trigger = TimeProgressGo ? TimeProgressGo->Get<engine::EventTrigger>() : nullptr) {
    trigger->On(engine::UiEvent::Down).Add({this, [this](const engine::PointerEvent&) { OnDownTimelineProgress(); }});
    trigger->On(engine::UiEvent::Up).Add({this, [this](const engine::PointerEvent&) { OnUpTimelineProgress(); }});
  }
  engine::SetActive(BulletToggleGo.Get(), false);
}

// May be reached from OnStart or from PlayUIAnimations, whichever comes first; Inited makes later
// calls return at once.
void PlayPanelController::Init() {
  if (Inited) return;
  director = Get<engine::Director>();
  // The placeholder label is taken to be the input field's first child, so reordering those
  // children would animate the wrong object or none.
  if (BulletInputFieldGo && BulletInputFieldGo->ChildCount() > 0)
    PHTxt = BulletInputFieldGo->Child(0)->Get<engine::Text>();
  TimePb = TimeProgressGo ? TimeProgressGo->Get<engine::Slider>() : nullptr;
  engine::SetActive(BulletToggleGo.Get(), false);
  // Enlarges only the handle's trigger area, by 30 per cent in width and height, which makes it
  // easier to grab while the handle keeps its own scale.
  if (TimePb && TimePb->handle) {
    if (engine::SceneObject* area = TimePb->handle->object().Find("Handle_TriggerArea")) {
      area->SetLocalScale({1.3f, 1.3f, 1});
    }
  }
  Inited = true;
}

// Calls Init first because director is null until then and the animation would silently not play.
void PlayPanelController::PlayUIAnimations() {
  if (!Inited) Init();
  if (director) director->Play();
}

// Each step checks its own conditions and returns early, so none depends on another having done
// its work.
void PlayPanelController::OnFrame() {
  AnimatePlaceholder();
  SendOnReturnKey();
  MoveMarkerToPointer();
}

void PlayPanelController::AnimatePlaceholder() {
  // Outside the tutorial the placeholder is left alone, and the dot count and timer stand still.
  if (!InBulletInputTutorial || !PHTxt) return;
  const LocalizationManager* localization = LocalizationManager::Instance();
  const std::string text = (localization ? localization->GetText(TagTutorialBulletInput) : TagTutorialBulletInput) +
                           std::string(CurrentInputDotCnt, '.');
  // The count runs through 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0. With a TotalDotTime of
  // 0.5 it moves on about every half second. The text was built above, so a new count shows from
  // the next frame.
  if (CurrentDotTime >= TotalDotTime) {
    CurrentDotTime = 0;
    CurrentInputDotCnt = (CurrentInputDotCnt + 1) % (TotalInputDotCnt + 1);
  }
  CurrentDotTime += engine::DeltaTime();
  PHTxt->SetText(text);
}

void PlayPanelController::SendOnReturnKey() {
  const engine::TextField* field = CommentField();
  // Return sends only while the input object is active and its text field is enabled, so the key
  // does nothing here once the comment panel is closed.
  if (!engine::IsActive(BulletInputFieldGo.Get()) || !field || !field->IsActiveAndEnabled()) return;
  if (engine::Input::WasPressed(engine::Key::Return)) GenerateNewBulletData();
}

void PlayPanelController::MoveMarkerToPointer() {
  // Hovered is set by OnEnterTimelineProgress and cleared on exit, so the marker follows the
  // pointer only between those two events and only while the bar is usable.
  if (!TimePb || !TimePb->IsInteractable() || !Hovered) return;
  const UIRoot* root = UIRoot::GetInstance();
  engine::Frame* bar = FrameOf(TimeProgressGo);
  if (!root || !bar) return;
  // A screen that is drawn over everything has no camera of its own; its canvas then says where the pointer is.
  const engine::Camera* camera = root->GetUICamera();
  const engine::Vec2 pointer = engine::Input::MousePosition();
  const std::optional<engine::Vec2> point = camera ? bar->ScreenToLocal(pointer, camera) : bar->ScreenToLocal(pointer);
  // When the screen point can't be turned into a point of the bar, the marker stays where it was.
  if (point) PlaceMarker(point->x);
}

// Takes x in the bar's local space and centres the marker on it. For a bar 400 wide with its pivot
// in the middle, the left end is at -200; x = 50 is then 250 along, and a marker 20 wide is placed
// at 240. At the left end the result of -10 is clamped to 0.
void PlayPanelController::PlaceMarker(float x) {
  engine::Frame* marker = FrameOf(BookmarkGo);
  const engine::Frame* bar = FrameOf(TimeProgressGo);
  if (!marker || !bar) return;
  // Counted from the bar's left end, as the marker of SetBookMark is, whatever the bar's pivot.
  const float width = bar->Width();
  const float along = x - bar->LocalRect().x;
  BookmarkGo->SetActive(true);
  const float placed = std::clamp(along - marker->Width() / 2, 0.f, width);
  marker->SetAnchoredPosition({placed, marker->AnchoredPosition().y});
}

// A missing bar gives width 0, which puts the bookmark and all flags at the bar's start instead of
// failing.
float PlayPanelController::BarWidth() const {
  const engine::Frame* bar = FrameOf(TimeProgressGo);
  return bar ? bar->Width() : 0;
}

engine::TextField* PlayPanelController::CommentField() const {
  return BulletInputFieldGo ? BulletInputFieldGo->Get<engine::TextField>() : nullptr;
}

// Goes through the button's click list, so whatever is hooked up to the button runs as it would
// for a real click. The restart, fast-forward and fast-backward versions do the same.
void PlayPanelController::OnClickPlay() { Press(PlayBtnGO); }

void PlayPanelController::OnClickRestart() { Press(RestartBtnGo); }

void PlayPanelController::OnClickFastForward() { Press(FastForwardBtnGo); }

void PlayPanelController::OnClickFastBackward() { Press(FastBackwardBtnGo); }

void PlayPanelController::OnClickPause() {
  engine::SetActive(PauseBtnGo.Get(), false);
  GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  // The state is read before PauseGame is called, so the choice rests on the state the click
  // found. A story that is still in the ready state gets the play button back, any other gets the
  // resume button.
  const bool ready = level->CurrentGameState() == GameMgr::GameState_Ready;
  engine::SetActive((ready ? PlayBtnGO : ResumeBtnGo).Get(), true);
  level->PauseGame();
}

void PlayPanelController::OnClickResume() {
  engine::SetActive(ResumeBtnGo.Get(), false);
  GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  // In the ready state the pause button stays hidden, though ResumeGame is called all the same.
  if (level->CurrentGameState() != GameMgr::GameState_Ready) engine::SetActive(PauseBtnGo.Get(), true);
  level->ResumeGame();
}

// This and the handlers that follow it leave the work to UIRoot and do nothing when there is no
// root.
void PlayPanelController::StartStory() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnStartGame();
}

void PlayPanelController::OnPause() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnPauseGame();
}

void PlayPanelController::OnResume() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnResumeGame();
}

void PlayPanelController::OnRestart() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnRestartGame();
}

void PlayPanelController::OnFasstForward() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnFastForwardGame();
}

void PlayPanelController::OnStopFastForward() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnStopFastForwardGame();
}

void PlayPanelController::OnFasstBackward() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnFastBackwardGame();
}

void PlayPanelController::OnStopFastBackward() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnStopFastBackwardGame();
}

// Expects a fraction from 0 to 1, as nothing here clamps it. On a bar 400 wide, 0.25 puts the
// marker at 100; unlike PlaceMarker, it does not subtract half the marker's width.
void PlayPanelController::SetBookMark(double fraction) {
  engine::Frame* marker = FrameOf(BookmarkGo);
  if (!marker) return;
  BookmarkGo->SetActive(true);
  marker->SetAnchoredPosition({BarWidth() * static_cast<float>(fraction), marker->AnchoredPosition().y});
}

void PlayPanelController::SetProgressBarInteractable(bool interactable) {
  if (TimePb) TimePb->SetInteractable(interactable);
}

void PlayPanelController::MobileGotoTimeline(float step) {
  // The clamp keeps a step near either end on the bar: 0.95 plus 0.1 becomes 1. A locked bar
  // ignores the step.
  if (TimePb && TimePb->IsInteractable()) TimePb->SetValue(std::clamp(TimePb->GetValue() + step, 0.f, 1.f));
}

bool PlayPanelController::MobileGetTimelineStep(float step) const {
  const TimelineManager* timelines = TimelineManager::GetInstance();
  // Without a timeline manager the total is -1, so any positive step answers false. With a step of
  // 0.01, a story of 300 seconds gives 3 and passes, while one of 60 gives 0.6 and fails.
  const double total = timelines ? timelines->GetTotalTime() : -1;
  return total * step >= 1;
}

void PlayPanelController::OnDownTimelineProgress() {
  if (Mobile_JoyController* touch = Mobile_JoyController::GetInstance()) touch->SetIsStopUpdate(true);
}

void PlayPanelController::OnUpTimelineProgress() {
  if (Mobile_JoyController* touch = Mobile_JoyController::GetInstance()) touch->SetIsStopUpdate(false);
}

// Checked only at the moment of entering: if the level starts playing while the pointer already
// rests on the bar, the marker appears only after the pointer leaves and comes back.
void PlayPanelController::OnEnterTimelineProgress() {
  if (LevelIsPlaying()) Hovered = true;
}

// Has no check for playing, so that a hover can end in any state. The marker object is shared, so
// a bookmark placed by SetBookMark is hidden too.
void PlayPanelController::OnExitTimelineProgress() {
  Hovered = false;
  engine::SetActive(BookmarkGo.Get(), false);
}

// Also serves plain clicks on the bar through OnClickTimelineProgress. DestoryBullets is called
// even when the bar is locked, but CurrentTimePos is reset only when the bar is usable.
void PlayPanelController::OnDragEndTimelineProgress() {
  if (UIRoot* root = UIRoot::GetInstance()) root->DestoryBullets();
  BulletDataManager* store = BulletDataManager::Instance();
  if (TimePb && TimePb->IsInteractable() && store) store->CurrentTimePos = -1;
}

void PlayPanelController::DrawBulletFlag() {
  const BulletDataManager* store = BulletDataManager::Instance();
  const GameMgr* level = GameMgr::GetInstance();
  if (!store || !level) return;
  // The children are copied into a vector first, so that the loop doesn't walk the container's own
  // list while DestroyNow takes flags out of it.
  if (BulletFlagsContainerRtf) {
    // At once, so that a second redraw in the same frame does not count the old flags.
    for (engine::SceneObject* old : std::vector(BulletFlagsContainerRtf->object().Children())) engine::DestroyNow(old);
  }
  // Checked after the clearing, so a missing template still removes the old flags.
  if (!BulletFlagsContainerRtf || !TemplateBulletFlag) return;
  const double length = level->StoryTimeline ? level->StoryTimeline->GetTime() : 0;
  const float width = BarWidth();
  // Stopping at the first second past the end relies on BulletDic giving its seconds in ascending
  // order. A comment exactly at the end still gets its flag.
  for (const auto& [second, comments] : store->BulletDic) {
    // Comments past the story's end stay in the file, but a flag beyond the bar would only cost every hit test.
    if (length > 0 && second > length) break;
    engine::SceneObject* flag = engine::Instantiate(TemplateBulletFlag, &BulletFlagsContainerRtf->object());
    engine::Frame* frame = FrameOf(flag);
    if (!frame) continue;
    // A story without length has every flag at its start.
    const float share = length > 0 ? static_cast<float>(second / length) : 0.f;
    // In a story of 200 seconds with a bar 400 wide, a comment at second 50 has a share of 0.25
    // and its flag stands at 100.
    frame->SetAnchoredPosition({share * width, frame->AnchoredPosition().y});
  }
}

// Follows the comment toggle: on opens the panel and pauses the story, off closes it and resumes.
// With MainlandVersion set it returns before touching anything.
void PlayPanelController::OnShowBulletInputField() {
  const GlobalManager* global = GlobalManager::Instance();
  if (global && global->MainlandVersion) return;
  const engine::Toggle* toggle = BulletToggleGo ? BulletToggleGo->Get<engine::Toggle>() : nullptr;
  if (toggle) {
    engine::SetActive(BulletSettingPanelGo.Get(), toggle->IsOn());
    UIRoot* root = UIRoot::GetInstance();
    if (toggle->IsOn()) {
      // Emptying the field also switches the send button off, so each opening starts with nothing
      // to send.
      ClearBulletInput();
      SetBulletInputFocoused();
      if (root) root->OnPressPause();
      // The tutorial events form a chain, and each is recorded once sent so that it goes out a
      // single time. Opening the panel needs "ClickBulletToggle" to have been sent; closing it
      // needs the event sent on opening.
      if (GlobalData::IsGraphEventSentBefore("ClickBulletToggle") &&
          !GlobalData::IsGraphEventSentBefore("FinsihClickBulletToggle")) {
        SendToSceneGraph("FinsihClickBulletToggle");
        GlobalData::SetGraphEventSent("FinsihClickBulletToggle");
      }
    } else {
      if (GlobalData::IsGraphEventSentBefore("FinsihClickBulletToggle") &&
          !GlobalData::IsGraphEventSentBefore("FinishBulletInputTutorial")) {
        SendToSceneGraph("FinishBulletInputTutorial");
        GlobalData::SetGraphEventSent("FinishBulletInputTutorial");
      }
      if (root) root->OnPressResume();
    }
  }
  // Runs after the toggle's new state is known, because it reads that state to lock or free the
  // transport controls.
  RefreshPlayUIStatusByBulletToggle();
}

void PlayPanelController::OnInputTextChanged() {
  const engine::TextField* field = CommentField();
  // Text made up only of blanks counts as empty and leaves the send button off.
  RefreshBulletSendBtnStatus(field && !engine::Trim(field->GetText()).empty());
}

void PlayPanelController::GenerateNewBulletData() {
  if (!BulletDataManager::Instance()) return;
  const engine::TextField* field = CommentField();
  SendCreateBullet(field ? field->GetText() : std::string());
}

void PlayPanelController::SendCreateBullet(const std::string& text) {
  BulletDataManager* store = BulletDataManager::Instance();
  if (!BulletInputFieldGo || !store) return;
  const TimelineManager* timelines = TimelineManager::GetInstance();
  const double now = timelines ? timelines->GetCurrentTime() : -1;
  // Comments are filed under whole seconds: 12.7 becomes 12. The -1 used when there is no timeline
  // manager is raised to 0.
  const int second = std::max(0, static_cast<int>(std::floor(now)));
  // If the store refuses the comment, the text, the open panel and the paused story all stay as
  // they are, so the player can change it and try again.
  if (!store->GenerateNewBullet(second, text)) return;
  if (engine::TextField* field = CommentField()) field->SetText("");
  // Swaps the resume button for the pause button and lets the story run on before the panel is
  // closed.
  OnClickResume();
  engine::SetActive(BulletSettingPanelGo.Get(), false);
  if (auto* toggle = BulletToggleGo ? BulletToggleGo->Get<engine::Toggle>() : nullptr) toggle->SetOn(false);
}

void PlayPanelController::ClearBulletInput() {
  if (engine::TextField* field = CommentField()) field->SetText("");
  RefreshBulletSendBtnStatus(false);
}

void PlayPanelController::SetBulletInputFocoused() {
  if (engine::TextField* field = CommentField()) field->Focus();
}

void PlayPanelController::RefreshPlayUIStatusByBulletToggle() {
  const engine::Toggle* toggle = BulletToggleGo ? BulletToggleGo->Get<engine::Toggle>() : nullptr;
  if (!BulletToggleGo) return;
  // A missing Toggle component counts as off, which leaves the controls usable.
  const bool usable = !(toggle && toggle->IsOn());
  // The restart button is not in this list, so it keeps its state while a comment is being
  // written.
  for (const auto& button : {PlayBtnGO, ResumeBtnGo, PauseBtnGo, FastBackwardBtnGo, FastForwardBtnGo, TimeProgressGo}) {
    SetUsable(button, usable);
  }
}

void PlayPanelController::RefreshBulletSendBtnStatus(bool interactable) { SetUsable(BulletSendBtnGo, interactable); }

}  // namespace game
