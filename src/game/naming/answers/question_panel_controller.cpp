/*
 * Builds the level screen's list of questions and runs the button that leads to answering them. On
 * start it lays out one row per question, then prepares the submit button, whose text and state
 * differ in the ending scenes. There the button depends on whether an actor carries a name, and a
 * click opens the ending's answer view instead of the usual panel. Each row fills in its own
 * labels and keeps the callback it is given for answering.
 */
#include "game/naming/answers/question_panel_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/localization/localization_manager.h"
#include "game/naming/level_names.h"
#include "game/naming/panel_parts.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"

namespace game {

void QuestionPanelController::Describe(engine::Type<QuestionPanelController>& type) {
  type.Field("RowTemplate", &QuestionPanelController::RowTemplate)
      .Field("GapY", &QuestionPanelController::GapY)
      .Field("CreatPoint_PosY", &QuestionPanelController::CreatPoint_PosY)
      .Field("CanInteractedBGColor", &QuestionPanelController::CanInteractedBGColor)
      .Field("NormalBGColor", &QuestionPanelController::NormalBGColor)
      .Field("CanInteractedTextColor", &QuestionPanelController::CanInteractedTextColor)
      .Field("NormalTextColor", &QuestionPanelController::NormalTextColor)
      .Field("TxtSubmitBtn", &QuestionPanelController::TxtSubmitBtn)
      .Method("OnClickAnswer", &QuestionPanelController::OnClickAnswer)
      .Method("CheckActorActive", &QuestionPanelController::CheckActorActive);
}

void QuestionPanelController::OnStart() {
  const GameMgr* level = GameMgr::GetInstance();
  // The second and third endings hide the panel and build nothing, so Inited stays false and
  // m_btnSubmit stays null there.
  if (level && (level->IsLevelEnding2() || level->IsLevelEnding3())) {
    object().SetActive(false);
    return;
  }
  HeadlineGo = object().Find("Headline");
  SubmitBtnGo = object().Find("SubmitBtn");
  GenerateQuestionUIs();
  Inited = true;
  can_interact_ = true;
  SetUpSubmitButton();
}

void QuestionPanelController::GenerateQuestionUIs() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!RowTemplate || !level) return;
  // Rows go downwards from 65 below the configured point. With CreatPoint_PosY 0, rows 40 high and
  // a GapY of 10, they sit at -65, -115 and -165.
  float y = CreatPoint_PosY - 65;
  const UIRoot* root = UIRoot::GetInstance();
  for (int q = 0; q < level->QuestionCount; ++q) {
    engine::Frame* frame = AddRow(RowTemplate, object());
    // A row without a frame takes up no space, as y has not moved yet. One with a frame but no
    // QuestionUI still leaves its gap.
    if (!frame) continue;
    frame->SetAnchoredPosition({60, y});
    y -= frame->Height() + GapY;
    auto* row = frame->Get<QuestionUI>();
    if (!row) continue;
    m_InstanceUI = row;
    QuestionList.emplace_back(row);
    if (UITutorialsComponent* tutorial = engine::FindComponent<UITutorialsComponent>()) tutorial->ResetQuestionPanel();
    // Without a UI root the row gets an empty callback.
    row->Init(LevelNumber(), q, root ? root->SpecialAnserPanelShowAction : engine::Callback<int>());
  }
}

void QuestionPanelController::SetUpSubmitButton() {
  if (!TxtSubmitBtn) return;
  const GameMgr* level = GameMgr::GetInstance();
  if (IsEndingScene() && level) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    if (localization) TxtSubmitBtn->SetText(localization->GetText(level->StrEndingLevelBtnText));
  }
  // The button is looked up on the label's parent, so the label has to stay a direct child of the
  // button's object.
  engine::SceneObject* parent = TxtSubmitBtn->object().Parent();
  m_btnSubmit = parent ? parent->Get<engine::Button>() : nullptr;
  // The first ending starts with the button off; CheckActorActive turns it on once an actor has a
  // name.
  if (level && level->IsLevelEnding1() && m_btnSubmit) m_btnSubmit->SetInteractable(false);
}

// KeyIndex 0 is a valid name and a negative one means none: actors with -1 and 0 enable the
// button, while -1 and -1 disable it. It relies on SetUpSubmitButton having found the button, and
// does nothing before that or outside the ending scenes.
void QuestionPanelController::CheckActorActive() {
  if (!IsEndingScene() || !m_btnSubmit) return;
  bool named = false;
  for (const Actor* actor : LevelActors()) named = named || (actor && actor->KeyIndex >= 0);
  m_btnSubmit->SetInteractable(named);
}

void QuestionPanelController::OnClickAnswer() {
  UIRoot* root = UIRoot::GetInstance();
  if (!root) return;
  root->PlayUISound(UIRoot::UISoundType::UISoundType_Trigger);
  if (IsEndingScene()) {
    root->OnShowEndingAnswer();
  } else {
    root->OnShowAnswerPanel();
  }
}

void QuestionUI::Describe(engine::Type<QuestionUI>& type) {
  type.Field("CanInteractedTextColor", &QuestionUI::CanInteractedTextColor)
      .Field("NormalTextColor", &QuestionUI::NormalTextColor)
      .Field("OpenClickFunction", &QuestionUI::OpenClickFunction)
      .Method("OnClickAnswer", &QuestionUI::OnClickAnswer)
      .Method("SetCanInteracted", &QuestionUI::SetCanInteracted);
}

// Meant to run once for each row, because it adds a click listener to the answer button. The label
// objects are found first, as the label calls and SetCanInteracted work on them.
void QuestionUI::Init(int levelNumber, int questionIndex, engine::Callback<int> on_answer) {
  TitleTextGo = object().Find("TitleText");
  QuestionTextGo = object().Find("QuestionText");
  QuestionIndex = questionIndex;
  SetLabelKey(QuestionTextGo, LevelTextKey("Question", levelNumber, questionIndex));
  SetLabel(TitleTextGo, QuestionTitle(questionIndex));
  if (auto* button = object().Find<engine::Button>("AnswerBtn"))
    button->clicked.Add({this, &QuestionUI::OnClickAnswer});
  SetCanInteracted(true);
  on_answer_ = std::move(on_answer);
}

// The flag is stored even if the label is missing; the colour is just the visible sign of it.
void QuestionUI::SetCanInteracted(bool can_interact) {
  can_interact_ = can_interact;
  if (auto* text = QuestionTextGo ? QuestionTextGo->GetBelow<engine::Text>(engine::Inactive::Include) : nullptr) {
    text->color = can_interact ? CanInteractedTextColor : NormalTextColor;
  }
}

}  // namespace game
