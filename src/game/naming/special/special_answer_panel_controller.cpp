/*
 * Builds tabs and panels from two prefab lists and pairs them by their place in TabToggleList and
 * PanelList, so both lists must follow the same order. The first OnEnable builds them; every
 * OnEnable pauses a playing level and starts a routine that reopens the last tab and pushes the
 * gamepad handler. The next-question event only switches a tab on, and that tab's callback then
 * swaps the panels through OnClickTabToggle. OnDisable resumes a paused level, remembers the open
 * tab and pops the handler.
 */
#include "game/naming/special/special_answer_panel_controller.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/toggle.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/game_mgr.h"
#include "game/input/handlers/input_speical_answer.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/panel_parts.h"
#include "game/naming/special/sp_answer_panels.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

constexpr std::string_view kSecondSetLevel = "SecondDLCLevel1";

PlayPanelController* Transport() {
  const UIRoot* root = UIRoot::GetInstance();
  return root ? root->Transport() : nullptr;
}

// Without a level this is false for any state, so neither the pause nor the resume is tried.
bool StateIs(GameMgr::GameState state) {
  const GameMgr* level = GameMgr::GetInstance();
  return level && level->CurrentGameState() == state;
}

}  // namespace

// OnEnable hands the name OnClickNextBtn to Listen as a string, so that string and the name
// registered here have to change together.
void SpecialAnswerPanelController::Describe(engine::Type<SpecialAnswerPanelController>& type) {
  type.Base<ModalPanel>()
      .Field("Inited", &SpecialAnswerPanelController::Inited)
      .Field("PanelPrefabList", &SpecialAnswerPanelController::PanelPrefabList)
      .Field("TabTogglerefabList", &SpecialAnswerPanelController::TabTogglerefabList)
      .Field("TabToggleParent", &SpecialAnswerPanelController::TabToggleParent)
      .Field("PanelParent", &SpecialAnswerPanelController::PanelParent)
      .Field("TabStartX", &SpecialAnswerPanelController::TabStartX)
      .Field("TabStartY", &SpecialAnswerPanelController::TabStartY)
      .Field("TabGapY", &SpecialAnswerPanelController::TabGapY)
      .Field("self_anim", &SpecialAnswerPanelController::self_anim)
      .Field("_anim_id", &SpecialAnswerPanelController::_anim_id)
      .Field("TabToggleList", &SpecialAnswerPanelController::TabToggleList)
      .Field("PanelList", &SpecialAnswerPanelController::PanelList)
      .Field("CurrentActiveTabIndex", &SpecialAnswerPanelController::CurrentActiveTabIndex)
      .Method("Init", &SpecialAnswerPanelController::Init)
      .Method("OnClickNextBtn", &SpecialAnswerPanelController::OnClickNextBtn)
      .Method("GetAnswerCount", &SpecialAnswerPanelController::GetAnswerCount)
      .Method("GetCorrectAnswerCount", &SpecialAnswerPanelController::GetCorrectAnswerCount)
      .Method("Refresh_DLC_Objs_List", &SpecialAnswerPanelController::Refresh_DLC_Objs_List);
}

// A second run would append another set of tabs and panels, hence the early return. The flag is
// set last, once both lists are filled.
void SpecialAnswerPanelController::Init() {
  if (Inited) return;
  const bool second_set_level = engine::Scenes().ActiveName() == kSecondSetLevel;
  BuildTabs();
  BuildPanels(second_set_level);
  if (!TabToggleList.empty()) {
    for (std::size_t i = 0; i < TabToggleList.size(); ++i) {
      if (TabToggleList[i]) TabToggleList[i]->SetOn(i == 0);
    }
    // The direct call shows the first panel and hides the others even if SetOn reports no change,
    // as for a toggle that was already on.
    OnClickTabToggle(TabToggleList[0].Get(), true);
  }
  Inited = true;
}

void SpecialAnswerPanelController::BuildTabs() {
  if (!TabToggleParent) return;
  // Tabs run downwards, each one lowering the next by its height plus TabGapY. With TabStartY 100,
  // a height of 40 and a gap of 10 they stand at 100, 50 and 0. A copy without a Frame takes no
  // room.
  engine::Vec2 at{TabStartX, TabStartY};
  for (const engine::SceneObject* prefab : TabTogglerefabList) {
    engine::SceneObject* copy =
        prefab ? engine::Instantiate(prefab, engine::Vec3(0), engine::kNoRotation, TabToggleParent.Get()) : nullptr;
    if (!copy) continue;
    if (auto* toggle = copy->Get<engine::Toggle>()) {
      TabToggleList.emplace_back(toggle);
      tabTogGroup = TabToggleParent->Get<engine::ToggleGroup>();
      toggle->group = tabTogGroup;
      // The callback must know its own toggle, because OnClickTabToggle finds the panel through
      // the toggle's place in the list.
      const engine::Ref<engine::Toggle> own(toggle);
      toggle->value_changed.Add({this, [this, own](bool value) { OnClickTabToggle(own.Get(), value); }});
    }
    if (auto* frame = copy->Get<engine::Frame>()) {
      frame->SetAnchoredPosition(at);
      at.y -= frame->Height() + TabGapY;
    }
  }
}

void SpecialAnswerPanelController::BuildPanels(bool second_set_level) {
  if (!PanelParent) return;
  for (std::size_t i = 0; i < PanelPrefabList.size(); ++i) {
    engine::SceneObject* copy =
        PanelPrefabList[i] ? engine::Instantiate(PanelPrefabList[i].Get(), PanelParent.Get()) : nullptr;
    if (!copy) continue;
    PanelList.emplace_back(copy);
    // The test counts prefabs, not built panels: an empty last entry leaves every NextBtn with its
    // usual caption.
    if (second_set_level && i + 1 == PanelPrefabList.size()) SetLabelKey(copy->Find("NextBtn"), "ui26");
    // The panel compares this number with the one in a click event and copies it into each slot it
    // makes, so it has to be set before the slots are built.
    if (auto* panel = copy->Get<SpAnswerPanelDLCBase>()) panel->SetQuestionIndex(static_cast<int>(i));
  }
}

// Init comes first because TabSwitch works on the tabs it builds.
void SpecialAnswerPanelController::OnEnable() {
  Init();
  CreateModalPanel();
  if (!self_anim) self_anim = Get<engine::Animator>();
  if (self_anim) self_anim->SetTrigger(_anim_id);
  if (PlayPanelController* transport = Transport(); transport && StateIs(GameMgr::GameState_Play))
    transport->OnClickPause();
  if (UIRoot* root = UIRoot::GetInstance()) {
    root->SetNamePanelCanInteracted(false, false);
    root->SetQuestionPanelCanInteracted(true);
  }
  StartRoutine(TabSwitch(), "TabSwitch");
  Listen(*this, UIEvent::EVENT_ID_UI_NEXT_QUESTION, "OnClickNextBtn");
}

// Puts the tabs back to CurrentActiveTabIndex, which is 0 on the first showing and afterwards the
// tab that OnDisable found on. The handler is built once, after the wait, and the same object is
// pushed again on later showings.
engine::Routine SpecialAnswerPanelController::TabSwitch() {
  co_await engine::EndOfFrame();
  for (std::size_t i = 0; i < TabToggleList.size(); ++i) {
    engine::Toggle* toggle = TabToggleList[i];
    if (!toggle) continue;
    const bool open = static_cast<int>(i) == CurrentActiveTabIndex;
    toggle->SetOn(open);
    if (open) OnClickTabToggle(toggle, true);
  }
  if (!input) MakeInput();
  InputModuleManager::Push(input);
}

void SpecialAnswerPanelController::MakeInput() {
  input = std::make_shared<Input_SpeicalAnswer>();
  // Entry kind - 1 belongs to kind. The table must have as many names as kKinds, since a blank
  // entry would be found in any panel name.
  static constexpr std::array<std::string_view, Input_SpeicalAnswer::kKinds> kKindNames = {
      "AnswerPanelDLC1", "AnswerPanelDLC2", "AnswerPanelDLC3", "AnswerPanelDLC4", "AnswerPanelDLC5", "AnswerPanelDLC6"};
  for (engine::SceneObject* panel : PanelList) {
    if (!panel) continue;
    for (int kind = 1; kind <= Input_SpeicalAnswer::kKinds; ++kind) {
      // A part of the name is enough, so a copy called "SpAnswerPanelDLC3(Clone)" still becomes
      // kind 3. If two panels match one kind, the later one in PanelList stays.
      if (panel->name.find(kKindNames[static_cast<std::size_t>(kind - 1)]) == std::string::npos) continue;
      input->PanelOfKind(kind).object = panel;
      break;
    }
  }
  for (int kind = 1; kind <= Input_SpeicalAnswer::kKinds; ++kind) {
    Input_SpeicalAnswer::Panel& slot = input->PanelOfKind(kind);
    const auto* panel = slot.object ? slot.object->Get<SpecialPanel>() : nullptr;
    if (!panel) continue;
    slot.submit = engine::ObjectOf(panel->SubmitBtn.Get());
    // The third kind has no way on to the next question.
    if (kind != 3) slot.next = engine::ObjectOf(panel->NextQuestionBtn.Get());
    slot.cancel = engine::ObjectOf(panel->CancelBtn.Get());
    slot.nameframes = panel->FrameList;
  }
}

// Switching off is ignored, as the tab that goes on does the whole change. With three tabs and the
// second on, panel 1 is shown, panels 0 and 2 are hidden, and the name chooser is closed so it
// can't stay open over another question.
void SpecialAnswerPanelController::OnClickTabToggle(engine::Toggle* toggle, bool value) {
  if (!value) return;
  for (std::size_t i = 0; i < TabToggleList.size(); ++i) {
    engine::SceneObject* panel = i < PanelList.size() ? PanelList[i].Get() : nullptr;
    if (TabToggleList[i].Get() == toggle) {
      engine::SetActive(panel, true);
    } else {
      engine::SetActive(panel, false);
      CloseNameChooser();
    }
  }
}

void SpecialAnswerPanelController::OnClickNextBtn(const UIEvent& evt) {
  const int count = static_cast<int>(TabToggleList.size());
  if (count == 0) return;
  // Wraps round: with six tabs, question 5 leads to 0. A remainder keeps the sign of a negative
  // number in C++, so -3 gives -2 and is turned away below.
  const int next = (evt.myCustomEventVar1 + 1) % count;
  if (next < 0 || next >= count) return;
  if (engine::Toggle* toggle = TabToggleList[static_cast<std::size_t>(next)]) toggle->SetOn(true);
}

void SpecialAnswerPanelController::OnDisable() {
  DeleteModalPanel();
  if (PlayPanelController* transport = Transport(); transport && StateIs(GameMgr::GameState_Pause))
    transport->OnClickResume();
  UIRoot* root = UIRoot::GetInstance();
  if (root) {
    root->SetQuestionPanelCanInteracted(false);
    const KestrumInputManager* input_manager = KestrumInputManager::Instance();
    root->SetNamePanelCanInteracted(input_manager && input_manager->LockedActor, true);
  }
  // The first tab that is on is kept for the next TabSwitch; if none is on, the old index stays.
  for (std::size_t i = 0; i < TabToggleList.size(); ++i) {
    if (TabToggleList[i] && TabToggleList[i]->IsOn()) {
      CurrentActiveTabIndex = static_cast<int>(i);
      break;
    }
  }
  if (root) CloseNameChooser();
  StopListening(*this, UIEvent::EVENT_ID_UI_NEXT_QUESTION);
  InputModuleManager::Pop(input);
}

int SpecialAnswerPanelController::GetAnswerCount() const { return static_cast<int>(PanelList.size()); }

// Panels that are gone or lack the base component add nothing, so the result can't exceed
// GetAnswerCount.
int SpecialAnswerPanelController::GetCorrectAnswerCount() const {
  int correct = 0;
  for (const engine::SceneObject* panel : PanelList) {
    if (auto* special = panel ? panel->Get<SpAnswerPanelDLCBase>() : nullptr; special && special->IsAnswerCorrect())
      ++correct;
  }
  return correct;
}

SpAnswerPanelDLCBase* SpecialAnswerPanelController::GetSpAnswerPanelControllerByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(PanelList.size())) return nullptr;
  const engine::SceneObject* panel = PanelList[static_cast<std::size_t>(index)];
  return panel ? panel->Get<SpAnswerPanelDLCBase>() : nullptr;
}

// Before the handler exists there is nothing to update, as MakeInput takes the slot lists itself.
// Only kinds 2 and 3 are handled: they are the chains whose slots can be added and deleted. The
// new list must be in place before the handler's own refresh runs.
void SpecialAnswerPanelController::Refresh_DLC_Objs_List() {
  if (!input) return;
  if (const auto* chain =
          input->AnswerPanelDLC2.object ? input->AnswerPanelDLC2.object->Get<SpAnswerPanelDLC2>() : nullptr) {
    input->AnswerPanelDLC2.nameframes = chain->FrameList;
    input->Refresh_DLC2Objs_List();
  }
  if (const auto* chain =
          input->AnswerPanelDLC3.object ? input->AnswerPanelDLC3.object->Get<SpAnswerPanelDLC3>() : nullptr) {
    input->AnswerPanelDLC3.nameframes = chain->FrameList;
    input->Refresh_DLC3Objs_List();
  }
}

}  // namespace game
