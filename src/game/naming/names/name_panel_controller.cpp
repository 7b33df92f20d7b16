/*
 * Builds one flag per actor from a template, lays the flags out, links them for controller
 * movement and switches them between usable and idle. The panel type picks layout and list:
 * question flags go in one column and into the panel's QuestionFlagList, name flags in two columns
 * and into the level's NameUIList. On start the parts are looked up, then the flags are made, then
 * a DLCAutoFlagName, if one is found, is run on them. Two small components at the end handle
 * automatic naming and an ending's submit button.
 */
#include "game/naming/names/name_panel_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/level_names.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/names/naming_helpers.h"
#include "game/naming/panel_parts.h"
#include "game/screens/layout/android_layout.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

constexpr float kFlagScale = 1.35f;
constexpr float kLeftColumn = 29;

}  // namespace

void NamePanelController::Describe(engine::Type<NamePanelController>& type) {
  type.Field("CurrentNamePanelType", &NamePanelController::CurrentNamePanelType)
      .Field("FlagTemplate", &NamePanelController::FlagTemplate)
      .Field("GapX", &NamePanelController::GapX)
      .Field("GapY", &NamePanelController::GapY)
      .Field("m_PS4HelpIcon", &NamePanelController::m_PS4HelpIcon)
      .Field("Mobile", &NamePanelController::Mobile)
      .Field("CanInteractedBGColor", &NamePanelController::CanInteractedBGColor)
      .Field("NormalBGColor", &NamePanelController::NormalBGColor)
      .Field("CanInteractedTextColor", &NamePanelController::CanInteractedTextColor)
      .Field("NormalTextColor", &NamePanelController::NormalTextColor)
      .Field("SetFlagToActor", &NamePanelController::SetFlagToActor)
      .Method("SetDefaultControllerFocusedUI", &NamePanelController::SetDefaultControllerFocusedUI)
      .Method("SetCanInteracted", &NamePanelController::SetCanInteracted);
}

void NamePanelController::OnWake() {
  auto* player = Get<engine::ClipPlayer>();
  if (!player || Mobile.name.empty()) return;
  player->AddClip(Mobile, "play");
  player->Play("play");
}

void NamePanelController::OnStart() {
  const GameMgr* level = GameMgr::GetInstance();
  if (level && (level->IsLevelEnding2() || level->IsLevelEnding3())) {
    object().SetActive(false);
    engine::SetActive(m_PS4HelpIcon.Get(), false);
    return;
  }
  Init();
  GenerateFlagUIs();
  if (DLCAutoFlagName* automatic = engine::FindComponent<DLCAutoFlagName>()) automatic->DoAutoFlagName();
}

void NamePanelController::Init() {
  HeadlineGo = object().Find("Headline");
  L3MoveGo = object().Find("L3_Move");
  Inited = true;
}

// Steps from the last flag's place to the next. With 200 by 50 flags, both gaps 10 and a start of
// y = -60, two columns give index 0 at (-1, -60), index 1 at (239, -60) and index 2 at (-1, -120),
// for flags that don't shake and a language ID other than 1. The x of -1 is 29 less 0.15 of the
// width.
engine::Vec2 NamePanelController::NextFlagPlace(engine::Vec2 last, int index, engine::Vec2 size, bool shakes) const {
  engine::Vec2 at = last;
  if (IsQuestionType()) {
    at.y -= index == 0 ? GapY : size.y + GapY;
  } else if (index % 2 == 1) {
    at.x = GapX + size.x + kLeftColumn;
  } else {
    at.x = kLeftColumn;
    if (index > 0) at.y -= size.y + GapY;
  }
  // Two columns carry y from flag to flag but not x, so a shaking first flag lowers the later rows
  // by half its height too, while its shift in x stays its own.
  if (!IsQuestionType() && shakes) {
    at.x += size.x / 2;
    if (index == 0) at.y -= size.y / 2;
  }
  const LocalizationManager* localization = LocalizationManager::Instance();
  if (index % 2 == 1 && localization && localization->currentLanguageID == 1) at.x += 5;
  if (index % 2 == 0) at.x -= 0.15f * size.x;
  return at;
}

void NamePanelController::GenerateFlagUIs() {
  if (!FlagTemplate) return;
  if (!Inited) Init();
  GameMgr* level = GameMgr::GetInstance();
  const std::vector<engine::Ref<Actor>> actors = LevelActors();
  engine::Vec2 at{kLeftColumn, 0};
  if (!IsQuestionType() && HeadlineGo) at.y = -SizeOf(HeadlineGo).y - GapY;
  engine::Vec2 place = at;
  for (int i = 0; i < static_cast<int>(actors.size()); ++i) {
    engine::Frame* frame = AddRow(FlagTemplate, object());
    // A copy without a Frame leaves `place` unchanged but still uses up its index, which keeps
    // indices matched to actors.
    if (!frame) continue;
    auto* flag = frame->Get<InteractDragController>();
    // The nudges add up from row to row in the single column; the two columns set x afresh.
    place = NextFlagPlace(place, i, frame->Size(), flag && flag->IsShakeType);
    Android_Layout::Instance()->ChangeObjectSize(&frame->object(), kFlagScale);
    frame->SetAnchoredPosition(place);
    if (!flag) continue;
    flag->SetFlagToActor = SetFlagToActor;
    flag->Init(LevelNumber(), i, CurrentNamePanelType);
    if (IsQuestionType()) {
      QuestionFlagList.emplace_back(flag);
    } else if (level) {
      level->NameUIList.emplace_back(flag);
    }
  }
  // The steps from here on work on the finished set of flags, so they must follow the loop.
  if (IsQuestionType()) FitQuestionPanel(static_cast<int>(actors.size()));
  SetControllerDirections();
  SetDefaultControllerFocusedUI();
  Inited = true;
  SetCanInteracted(false);
  GlobalData::ReadResult();
}

// The height holds one gap more than there are rows: three flags 40 high with a gap of 10 give 10
// + (40 + 10) * 3 = 160. With exactly four actors the panel also moves to 200 above the answer
// panel's y, keeping its own x.
void NamePanelController::FitQuestionPanel(int actor_count) {
  auto* frame = Get<engine::Frame>();
  if (!frame) return;
  frame->SetHeight(GapY + (SizeOf(FlagTemplate).y + GapY) * static_cast<float>(actor_count));
  const UIRoot* root = UIRoot::GetInstance();
  if (actor_count != 4 || !root || !root->AnswerPanel) return;
  if (const auto* answers = root->AnswerPanel->Get<engine::Frame>()) {
    frame->SetAnchoredPosition({frame->AnchoredPosition().x, answers->AnchoredPosition().y + 200});
  }
}

void NamePanelController::SetControllerDirections() {
  const std::vector<engine::Ref<InteractDragController>> flags = GetQuestionFlagList();
  const int n = static_cast<int>(flags.size());
  // Wraps at both ends. C++'s % keeps the sign of a negative left side, so n is added before the
  // second %: with five flags, -2 becomes 3 and 6 becomes 1. With no flags the loop below doesn't
  // run, so there is no division by zero.
  const auto at = [&](int j) { return flags[((j % n) + n) % n]; };
  for (int j = 0; j < n; ++j) {
    InteractDragController* flag = flags[j];
    if (!flag) continue;
    if (IsQuestionType()) {
      flag->DownFlagUI = at(j + 1);
      flag->UpFlagUI = at(j - 1);
    } else {
      // Flags alternate between the left and right columns, so the neighbour in a row is one step
      // away and the one above or below is two.
      flag->RightFlagUI = at(j + 1);
      flag->LeftFlagUI = at(j - 1);
      flag->DownFlagUI = at(j + 2);
      flag->UpFlagUI = at(j - 2);
    }
  }
}

void NamePanelController::SetDefaultControllerFocusedUI() {
  const std::vector<engine::Ref<InteractDragController>> flags = GetQuestionFlagList();
  KestrumInputManager* input = KestrumInputManager::Instance();
  if (!flags.empty() && input) input->FocusedUI = flags.front();
}

std::vector<engine::Ref<InteractDragController>> NamePanelController::GetQuestionFlagList() const {
  return IsQuestionType() ? QuestionFlagList : LevelNameFlags();
}

// Question flags are turned on whatever is asked, while can_interact_ still records the request,
// so CanInteracted can return false for a question panel whose flags are on.
void NamePanelController::SetCanInteracted(bool can_interact) {
  can_interact_ = can_interact;
  if (IsQuestionType()) {
    for (InteractDragController* flag : QuestionFlagList) {
      if (flag) flag->SetCanInteracted(true);
    }
    return;
  }
  ShowHeadline(can_interact);
  for (InteractDragController* flag : LevelNameFlags()) {
    if (flag) flag->SetCanInteracted(can_interact);
  }
}

void NamePanelController::ShowHeadline(bool naming) {
  if (HeadlineGo && HeadlineGo->Get<engine::Image>()) {
    SetColor(HeadlineGo, naming ? CanInteractedBGColor : NormalBGColor);
    engine::SetActive(m_PS4HelpIcon.Get(), naming);
  }
  if (HeadlineGo) {
    for (engine::Text* text : HeadlineGo->GetAllBelow<engine::Text>(engine::Inactive::Include)) {
      text->color = naming ? CanInteractedTextColor : NormalTextColor;
    }
  }
  const KestrumInputManager* input = KestrumInputManager::Instance();
  const GameMgr* level = GameMgr::GetInstance();
  const bool first_level = level && level->CurrentLevelID == 0 && !GlobalManager::IsDlcGame();
  engine::SetActive(L3MoveGo.Get(), naming && input && input->IsControllerControlMode() && first_level);
}

void DLCAutoFlagName::Describe(engine::Type<DLCAutoFlagName>& type) {
  type.Method("DoAutoFlagName", &DLCAutoFlagName::DoAutoFlagName)
      .Method("ProcessDataAfterSaveDataInit", &DLCAutoFlagName::ProcessDataAfterSaveDataInit);
}

void DLCAutoFlagName::OnStart() {
  StartRoutine(DelayToInvokeDo({this, &DLCAutoFlagName::DoAutoFlagName}, 0.5f), "DoAutoFlagName");
}

// Stops two short of the end: five flags name indices 0 to 2, two or fewer name none. It can run
// more than once, since the panel's OnStart, this component's delayed routine and
// ProcessDataAfterSaveDataInit all lead here.
void DLCAutoFlagName::DoAutoFlagName() {
  if (!GameMgr::GetInstance()) return;
  const std::vector<engine::Ref<InteractDragController>> flags = LevelNameFlags();
  for (int i = 0; i + 2 < static_cast<int>(flags.size()); ++i) {
    if (flags[i]) flags[i]->CMDInteractSelectActor();
  }
}

engine::Routine DLCAutoFlagName::DelayToInvokeDo(engine::Callback<> action, float seconds) {
  co_await engine::Seconds(seconds);
  action();
}

void LevelEndingAnswerSubmit::Describe(engine::Type<LevelEndingAnswerSubmit>& type) {
  type.Field("actor", &LevelEndingAnswerSubmit::actor).Field("submit", &LevelEndingAnswerSubmit::submit);
}

// Checked each frame, so the button follows naming and un-naming without an event. KeyIndex 0
// counts as a name, a negative one as none.
void LevelEndingAnswerSubmit::OnFrame() {
  if (submit && actor) submit->SetEnabled(actor->KeyIndex >= 0);
}

}  // namespace game
