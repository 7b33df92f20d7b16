/*
 * Passes calls made on the UI root to the panels, effects and world objects it refers to. A call
 * either switches a panel's object on or off, or finds the controller on that object and hands the
 * request over. References are tested before they are followed here, so a scene that has not set
 * one gets no action instead of a crash. Opening and closing a note also pauses and resumes the
 * game, and the slider and toggle handlers at the end write their values straight into portals and
 * the door.
 */
#include <random>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/save/ui_level_transition_component.h"
#include "game/naming/answers/answer_panel_controller.h"
#include "game/naming/answers/question_panel_controller.h"
#include "game/naming/chooser/choose_answer_panel_controller.h"
#include "game/naming/names/name_panel_controller.h"
#include "game/naming/notes/note_panel_controller.h"
#include "game/naming/result/result_panel_controller.h"
#include "game/scenes/effects/eyes_open_controller.h"
#include "game/scenes/effects/star_field_2d.h"
#include "game/screens/comments/bullet_screen_controller.h"
#include "game/screens/panels/right_mode_panel_controller.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/tutorial/guide_manager.h"
#include "game/screens/ui_root.h"
#include "game/world/rooms/portal_controller.h"
#include "game/world/rooms/room_manager.h"

namespace game {

namespace {

// Finds the component of type T on a panel, giving null for an unset panel. Callers test the
// result in the same if that declares it, so one check covers both the panel and its controller.
template <class T>
T* On(const engine::Ref<engine::SceneObject>& panel) {
  return panel ? panel->Get<T>() : nullptr;
}

}  // namespace

void UIRoot::InitAnswerPanel() {
  if (auto* answers = On<AnswerPanelController>(AnswerPanel)) answers->Init();
}

void UIRoot::OpenEyes() {
  if (eoc) eoc->OpenEyes();
}

void UIRoot::finishScene() {
  if (auto* transition = Get<UILevelTransitionComponent>()) transition->finishScene();
}

void UIRoot::OnShowConfirmPanel() { engine::SetActive(ConfirmPanel.Get(), true); }

void UIRoot::OnCloseConfirmPanel() { engine::SetActive(ConfirmPanel.Get(), false); }

// Keeps the panel and the main menu opposite: showing one hides the other. A missing panel returns
// before the menu is touched, otherwise the menu would vanish with nothing in its place.
void UIRoot::SwapWithMenu(engine::SceneObject* panel, bool show) {
  if (!panel) return;
  panel->SetActive(show);
  engine::SetActive(Mainmenu.Get(), !show);
}

void UIRoot::OnShowAnswerPanel() { SwapWithMenu(AnswerPanel, true); }

void UIRoot::OnCloseAnswerPanel() { SwapWithMenu(AnswerPanel, false); }

void UIRoot::OnShowEndingAnswer() { SwapWithMenu(EndingAnswerPanel, true); }

void UIRoot::OnCloseAnswerEndingPanel() { SwapWithMenu(EndingAnswerPanel, false); }

// The index goes to the list as given, unlike the guide images below, which take one off first.
void UIRoot::OnShowSpecialAnswerPanel(int index) { engine::SetActive(engine::At(SpecialAnswerPanelList, index), true); }

void UIRoot::OnCloseSpecialAnswerPanel(int index) {
  engine::SetActive(engine::At(SpecialAnswerPanelList, index), false);
}

void UIRoot::OnShowAnswerChooseNamePanel(AnswerType answer_type) {
  if (!AnswerChooseNamePanel) return;
  // The answer type is set before the panel is switched on, so the chooser already holds it when
  // it appears.
  if (auto* chooser = On<ChooseAnswerPanelController>(AnswerChooseNamePanel)) chooser->SetAnswerType(answer_type);
  AnswerChooseNamePanel->SetActive(true);
}

// Refreshes the chooser only; whether the panel is showing stays as it was.
void UIRoot::OnRefreshChooseNamePanelUI() {
  if (auto* chooser = On<ChooseAnswerPanelController>(AnswerChooseNamePanel)) chooser->RefreshUI();
}

void UIRoot::OnCloseAnswerChooseNamePanel() { engine::SetActive(AnswerChooseNamePanel.Get(), false); }

void UIRoot::RrefreshDefaultFocusedFlagUI() {
  if (auto* names = On<NamePanelController>(NamePadPanel)) names->SetDefaultControllerFocusedUI();
}

void UIRoot::SetNamePanelCanInteracted(bool flag, bool /*changeGameState*/) {
  if (auto* names = On<NamePanelController>(NamePadPanel)) names->SetCanInteracted(flag);
}

void UIRoot::SetQuestionPanelCanInteracted(bool flag) {
  if (auto* questions = On<QuestionPanelController>(QuestionPanel)) questions->SetCanInteracted(flag);
}

void UIRoot::OnShowResultPanel() {
  if (!ResultPanel) return;
  ResultPanel->SetActive(true);
  if (auto* result = On<ResultPanelController>(ResultPanel)) result->SetResultInfo();
}

void UIRoot::OnCloseResultPanel() { engine::SetActive(ResultPanel.Get(), false); }

// Runs the result panel's click handler directly, without testing here whether the panel is
// showing.
void UIRoot::OnPressResultNextScene() {
  if (auto* result = On<ResultPanelController>(ResultPanel)) result->OnClickNextSceneBtn();
}

void UIRoot::OnPressResultRestart() {
  if (auto* result = On<ResultPanelController>(ResultPanel)) result->OnClickRestartBtn();
}

// Shows the note panel and fills it with the note found by the current level's ID together with
// the actor's index. Without a level the panel still opens, but it gets no new data and nothing is
// paused.
void UIRoot::OpenNoteUI(int actorIndex) {
  if (!NotePanel) return;
  NotePanel->SetActive(true);
  GameMgr* level = GameMgr::GetInstance();
  if (auto* notes = On<NotePanelController>(NotePanel); notes && level) {
    notes->SetData(GlobalData::GetNoteData(level->CurrentLevelID, actorIndex));
  }
  // Pauses only a game that is playing, so opening a note in another state leaves that state
  // alone.
  if (level && level->CurrentGameState() == GameMgr::GameState_Play) level->PauseGame();
}

void UIRoot::CloseNoteUI() {
  if (!NotePanel) return;
  NotePanel->SetActive(false);
  GameMgr* level = GameMgr::GetInstance();
  // The counterpart of the pause in OpenNoteUI: only the Pause state is resumed, so closing a note
  // never starts a game that is in some other state.
  if (level && level->CurrentGameState() == GameMgr::GameState_Pause) level->ResumeGame();
}

void UIRoot::ShowGuideText(const std::string& text) {
  if (!GuidePanel) return;
  GuidePanel->SetActive(true);
  if (auto* guide = On<GuidePanelController>(GuidePanel)) guide->ShowGuideText(text);
}

void UIRoot::HideGuideText() {
  if (!GuidePanel) return;
  GuidePanel->SetActive(false);
  // The controller is still reached after its object is switched off, because the lookup goes
  // through the stored panel reference.
  if (auto* guide = On<GuidePanelController>(GuidePanel)) guide->HideGuideText();
}

// Guide images are numbered from 1 while the list starts at 0, so image 1 is entry 0.
// HideGuideImage must use the same shift to hide what this showed.
void UIRoot::ShowGuideImage(int index) { engine::SetActive(engine::At(GuideList, index - 1), true); }

void UIRoot::HideGuideImage(int index) { engine::SetActive(engine::At(GuideList, index - 1), false); }

void UIRoot::SetGuideMode(bool guide_mode) {
  if (auto* mode = On<RightModePanelController>(ModePanel)) mode->SetGuideMode(guide_mode);
}

void UIRoot::SetPlayPanelGuideMode(bool /*guide_mode*/) {
  if (!PlayPanel) PlayPanel = object().Find("PlayPanel");
}

void UIRoot::ShowToolTips(bool show) { engine::SetActive(ToolTipsGo.Get(), show); }

// Places the tooltip beside an element. The element's centre is taken in screen space and
// converted into this root's own frame, since the two may sit under different parents. For an
// element 100 wide and 20 high whose centre converts to (0, 0), the tip lands at x between 5 and
// 100 and y = -40.
void UIRoot::UpdateToolTipsPos(engine::Frame* element) {
  auto* tip = ToolTipsGo ? ToolTipsGo->Get<engine::Frame>() : nullptr;
  auto* own = Get<engine::Frame>();
  const engine::Camera* camera = GetCamera();
  if (!element || !tip || !own || !camera) return;
  const engine::Vec2 screen = element->ScreenCenter();
  const std::optional<engine::Vec2> local = own->ScreenToLocal(screen, camera);
  // If the point can't be converted, the tip stays where it was.
  if (!local) return;
  const float width = element->Width();
  // The sideways shift is random between 5 and the element's width. At a width of 5 or less that
  // range would be empty or reversed, so 5 is used as it is.
  const float along = width > 5 ? engine::RandomFloat(5, width) : 5;
  tip->SetAnchoredPosition(*local + engine::Vec2(along, -2 * element->Height()));
}

void UIRoot::SetToolTipsContent(const std::string& key) {
  const LocalizationManager* localization = LocalizationManager::Instance();
  if (!ToolTipsGo || !localization) return;
  // Inactive objects are included in the search, so the text can be set while the tooltip is still
  // hidden, before ShowToolTips.
  if (auto* label = ToolTipsGo->GetBelow<engine::Text>(engine::Inactive::Include)) {
    label->SetText(localization->GetText(key));
  }
}

void UIRoot::CreateDynamicLines(engine::SceneObject* name_flag) {
  if (StarField) StarField->CreateDynamicLines(name_flag);
}

void UIRoot::DestroyDynamicLines() {
  if (StarField) StarField->DestroyDynamicLines();
}

void UIRoot::AddNewBullet(int second, const std::string& text, float row) {
  if (bsc) bsc->AddNewBullet(second, text, row);
}

void UIRoot::AddWrittenBullet(int second, const std::string& text, float row) {
  if (bsc) bsc->AddWrittenBullet(second, text, row);
}

void UIRoot::PauseBullets() {
  if (bsc) bsc->PauseBullets();
}

void UIRoot::ResumeBullets() {
  if (bsc) bsc->ResumeBullets();
}

void UIRoot::DestoryBullets() {
  if (bsc) bsc->DestroyBullets();
}

void UIRoot::OnBulletScreenVisible() {
  // The toggle works in reverse: switched on, it hides the bullet screen.
  if (bsc && BulletVisibleToggle) engine::SetActive(bsc.Get(), !BulletVisibleToggle->IsOn());
}

void UIRoot::RedrawBulletFlags() {
  // Looked up by name only while the reference is unset, then kept for later calls. This comes
  // before Transport() is asked for the controller.
  if (!PlayPanel) PlayPanel = object().Find("PlayPanel");
  if (PlayPanelController* panel = Transport()) panel->DrawBulletFlag();
}

// Copies the slider's value into the portal stored under this name. The lookup uses find, because
// indexing the map would add an empty entry for a missing name; an entry holding no portal is
// skipped as well.
void UIRoot::OnOccSliderChanged() {
  RoomManager* rooms = RoomManager::GetInstance();
  if (!OccSlider || !rooms) return;
  if (const auto found = rooms->PortalOccDic.find("Portal_room0to1");
      found != rooms->PortalOccDic.end() && found->second) {
    found->second->CurrentOccValue = OccSlider->GetValue();
  }
}

// Does the same as OnOccSliderChanged for the second slider and the portal to room 2. Each slider
// is tied to its portal by the key string, so renaming a portal means changing the key here.
void UIRoot::OnOccSliderChanged2() {
  RoomManager* rooms = RoomManager::GetInstance();
  if (!OccSlider2 || !rooms) return;
  if (const auto found = rooms->PortalOccDic.find("Portal_room0to2");
      found != rooms->PortalOccDic.end() && found->second) {
    found->second->CurrentOccValue = OccSlider2->GetValue();
  }
}

void UIRoot::OnDoorValueChanged() {
  if (DoorGo && DoorToggle) DoorGo->SetActive(DoorToggle->IsOn());
}

}  // namespace game
