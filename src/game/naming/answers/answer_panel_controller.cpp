/*
 * Runs the panels on which the player answers a level's questions. Opening one pauses a playing
 * level, clears old selections and pushes the panel's input module; closing it resumes the level,
 * pops the module and closes the name chooser. Clicks on answer lines arrive as UI events carrying
 * a question index, which the panel turns into one selected line and an open chooser. The lines
 * are built once from a template into the level's AnswerUIList, which later code walks. The
 * ending's panel instead shows the first actor's identity, records it and fades to the trial room.
 */
#include "game/naming/answers/answer_panel_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/input/handlers/answer_handlers.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/level_names.h"
#include "game/naming/panel_parts.h"
#include "game/save/game_save_data.h"
#include "game/save/game_save_manager.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

// Null when either the UI root or its transport panel is absent, so callers test the result before
// pausing or resuming.
PlayPanelController* Transport() {
  const UIRoot* root = UIRoot::GetInstance();
  return root ? root->Transport() : nullptr;
}

void PlayTrigger() {
  if (UIRoot* root = UIRoot::GetInstance()) root->PlayUISound(UIRoot::UISoundType::UISoundType_Trigger);
}

}  // namespace

void BeginAnswering() {
  if (PlayPanelController* panel = Transport(); panel && LevelIsPlaying()) {
    panel->OnClickPause();
  }
  // The line objects outlive a closing of the panel, so old state has to be wiped here. A leftover
  // Selected would also make OnAnswerUIClick treat the first click on that line as a repeat and
  // skip closing the chooser.
  for (AnswerUI* line : LevelAnswerLines()) {
    if (!line) continue;
    line->Selected = false;
    line->Hovered = false;
  }
  TurnToQuestions();
}

void EndAnswering() {
  const GameMgr* level = GameMgr::GetInstance();
  // Closing resumes whenever the story stands, as it always has.
  if (PlayPanelController* panel = Transport();
      panel && level && level->CurrentGameState() == GameMgr::GameState_Pause) {
    panel->OnClickResume();
  }
  UIRoot* root = UIRoot::GetInstance();
  const KestrumInputManager* input = KestrumInputManager::Instance();
  if (root) {
    root->SetQuestionPanelCanInteracted(false);
    // The name panel becomes usable again only while an actor is locked. Without an input manager
    // it is switched off, like the question panel.
    root->SetNamePanelCanInteracted(input && input->LockedActor);
  }
  CloseNameChooser();
}

void AnswerLinesPanel::Describe(engine::Type<AnswerLinesPanel>& type) {
  type.Base<ModalPanel>()
      .Method("OnAnswerUIClick", &AnswerLinesPanel::OnAnswerUIClick)
      .Method("OnClickSubmitBtn", &AnswerLinesPanel::OnClickSubmitBtn)
      .Method("OnClickCloseBtn", &AnswerLinesPanel::OnClickCloseBtn);
}

// OnDisable mirrors these steps: the modal panel, the story's pause, the listener and the input
// module are each set up here and taken down there. A step added to one needs its counterpart in
// the other.
void AnswerLinesPanel::OnEnable() {
  CreateModalPanel();
  BeginAnswering();
  // The handler is given by name, the same name under which Describe registers it, so the two
  // strings have to change together.
  Listen(*this, UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM, "OnAnswerUIClick");
  // The module is built on the first opening and kept, so later openings push the same object that
  // OnDisable pops.
  if (!input) {
    input = std::make_shared<Input_AnswerPanel>();
    input->confirm = FindPart(&object(), "ConfirmBtn");
    input->cancel = FindPart(&object(), "CloseBtn");
  }
  InputModuleManager::Push(input);
}

void AnswerLinesPanel::OnDisable() {
  DeleteModalPanel();
  EndAnswering();
  if (EventManager* bus = EventManager::Instance())
    bus->RemoveEventListener(UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM, &object());
  InputModuleManager::Pop(input);
}

void AnswerLinesPanel::OnAnswerUIClick(const UIEvent& evt) {
  UIRoot* root = UIRoot::GetInstance();
  KestrumInputManager* input_manager = KestrumInputManager::Instance();
  for (AnswerUI* line : LevelAnswerLines()) {
    if (!line) continue;
    if (line->QuestionIndex != evt.myCustomEventVar1) {
      line->Selected = false;
      continue;
    }
    // The chooser is built for one line; closing it has it rebuilt for this one.
    if (!line->Selected) CloseNameChooser();
    line->Selected = true;
    if (input_manager) input_manager->LockedAnswer = line;
    if (root) root->OnShowAnswerChooseNamePanel(line->AType);
  }
}

void AnswerLinesPanel::OnClickSubmitBtn() {
  PlayTrigger();
  if (UIRoot* root = UIRoot::GetInstance()) root->OnShowConfirmPanel();
  CloseNameChooser();
}

void AnswerLinesPanel::OnClickCloseBtn() {
  PlayTrigger();
  if (UIRoot* root = UIRoot::GetInstance()) root->OnCloseAnswerPanel();
  CloseNameChooser();
}

void AnswerPanelController::Describe(engine::Type<AnswerPanelController>& type) {
  type.Base<AnswerLinesPanel>()
      .Field("LineTemplate", &AnswerPanelController::LineTemplate)
      .Field("GapY", &AnswerPanelController::GapY)
      .Field("NameTxt", &AnswerPanelController::NameTxt)
      .Field("aName", &AnswerPanelController::aName)
      .Method("Init", &AnswerPanelController::Init)
      .Method("OnClickConfirmIdentity", &AnswerPanelController::OnClickConfirmIdentity);
}

// The base class opens the panel first. The identity is read again on each opening, since the
// first actor's name may have changed since the last one.
void AnswerPanelController::OnEnable() {
  AnswerLinesPanel::OnEnable();
  if (!anim) anim = Get<engine::Animator>();
  if (anim) anim->SetTrigger(aName);
  ShowIdentity();
}

// Builds the rows from top to bottom, then links them into a ring for moving the focus. Without a
// template or a level it returns before Inited is set, so a later call can try again.
void AnswerPanelController::Init() {
  if (Inited) return;
  HeadlineGo = object().Find("Headline");
  ConfirmBtnGo = object().Find("ConfirmBtn");
  GameMgr* level = GameMgr::GetInstance();
  if (!LineTemplate || !level) return;
  // Anchored y runs downwards as negative values. With a headline 30 high the first row sits at
  // -100; with rows 40 high and a GapY of 10, the next ones sit at -150 and -200.
  float y = HeadlineGo ? -70 - SizeOf(HeadlineGo).y : -82;
  for (int q = 0; q < level->QuestionCount; ++q) {
    engine::Frame* frame = AddRow(LineTemplate, object());
    if (!frame) continue;
    frame->SetAnchoredPosition({0, y});
    y -= frame->Height() + GapY;
    if (auto* line = frame->Get<AnswerUI>()) {
      line->Init(LevelNumber(), q);
      level->AnswerUIList.emplace_back(line);
    }
  }
  const std::vector<engine::Ref<AnswerUI>>& lines = level->AnswerUIList;
  const int n = static_cast<int>(lines.size());
  for (int j = 0; j < n; ++j) {
    if (!lines[j]) continue;
    // The modulo wraps both ends. With three lines, the last one's down is (2 + 1) % 3 = 0 and the
    // first one's up is (0 - 1 + 3) % 3 = 2. Adding n keeps the left operand from going negative.
    lines[j]->down = lines[(j + 1) % n];
    lines[j]->up = lines[(j - 1 + n) % n];
  }
  if (KestrumInputManager* input = KestrumInputManager::Instance(); input && n > 0) input->FocusedAnswerUI = lines[0];
  Inited = true;
}

// Does nothing on panels without NameTxt. Otherwise it looks at the first actor alone, and -1 in
// m_nEndingIdentity stands for an actor that is missing or has no name.
void AnswerPanelController::ShowIdentity() {
  if (!NameTxt) return;
  const std::vector<engine::Ref<Actor>> actors = LevelActors();
  const Actor* first = actors.empty() ? nullptr : actors[0].Get();
  if (!first || first->KeyIndex < 0) {
    NameTxt->SetText("");
    m_nEndingIdentity = -1;
    return;
  }
  // KeyIndex counts from 0 but the text keys count from 1, padded to two digits: level 3 with
  // KeyIndex 4 gives "Actor305".
  NameTxt->SetText(LocalizedOrKey(fmt::format("Actor{0}{1:02d}", LevelNumber(), first->KeyIndex + 1)));
  m_nEndingIdentity = first->KeyIndex;
}

void AnswerPanelController::OnClickConfirmIdentity() {
  PlayTrigger();
  GlobalManager* global = GlobalManager::Instance();
  if (global) global->NotPlayLogoVideo = true;
  // The identity is stored before the fade to the next scene is started. The fade follows even if
  // RecordIdentity returned early.
  RecordIdentity();
  object().SetActive(false);
  Initiate::Fade("TrialRoom", engine::kBlack, 2);
}

void AnswerPanelController::RecordIdentity() {
  GameSaveManager* save = GameSaveManager::Instance();
  const GlobalManager* global = GlobalManager::Instance();
  if (!save || !global) return;
  // Creates the record on first use and fetches it again, so a creation that yields nothing ends
  // in the null check below.
  if (!save->GetLastQuestion()) save->CreateLastQuestion();
  TheLastQuestion* last = save->GetLastQuestion();
  if (!last) return;
  // Clearing all three flags first means that exactly one is set afterwards, even when an earlier
  // playthrough left another one true.
  last->IsLodger = last->IsDetective = last->IsOtherActor = false;
  if (m_nEndingIdentity == global->IdentityLodger) {
    last->IsLodger = true;
  } else if (m_nEndingIdentity == global->IdentityDetective) {
    last->IsDetective = true;
  } else {
    last->IsOtherActor = true;
    if (KestrumGameSaveData* record = save->GetSaveData()) record->SetShowMovieSkip();
    save->ExecuteSaveData();
  }
  // Has to come before the save below if the new level ID is to be set by the time saving runs.
  GlobalData::LastLevelID() = global->EndingLevelIDForTrialRoom;
  save->ExecuteSaveData();
}

void AnswerPanelExController::Describe(engine::Type<AnswerPanelExController>& type) {
  type.Base<AnswerLinesPanel>().Method("OnClickConfirmIdentity", &AnswerPanelExController::OnClickConfirmIdentity);
}

}  // namespace game
