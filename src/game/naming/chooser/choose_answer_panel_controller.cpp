/*
 * Builds a list with a row for each actor of the level, sets it beside the answer panel and turns
 * clicks on the rows into answers. Enabling the list rebuilds the rows and then pushes an input
 * handler that knows them; disabling it pops that handler. The rows reach the line to be answered
 * through LockedAnswer of the input manager. A single choice releases that lock and closes the
 * list, while ticking leaves both as they are, so that further ticks go to the same line.
 */
#include "game/naming/chooser/choose_answer_panel_controller.h"

#include "engine/render/texture.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/input/handlers/answer_handlers.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/chooser/answer_name_ui.h"
#include "game/naming/level_names.h"
#include "game/naming/panel_parts.h"
#include "game/save/game_save_manager.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

// The special panel wins if both are active. `special` is written even when the result is null.
engine::SceneObject* ShownPanel(const UIRoot& root, bool& special) {
  special = engine::IsActive(root.SpecialAnswerPanel.Get());
  if (special) return root.SpecialAnswerPanel;
  return engine::IsActive(root.AnswerPanel.Get()) ? root.AnswerPanel.Get() : nullptr;
}

}  // namespace

std::string TickedNames(const std::vector<engine::Ref<AnswerNameUI>>& rows) {
  std::string ticks;
  // A null row still adds a '0', so that character i keeps standing for row i. Three rows with the
  // last one ticked give "001".
  for (const AnswerNameUI* row : rows) ticks += row && row->Checked() ? '1' : '0';
  return ticks;
}

void ChooseAnswerPanelController::Describe(engine::Type<ChooseAnswerPanelController>& type) {
  type.Field("CurrentAnswerType", &ChooseAnswerPanelController::CurrentAnswerType)
      .Field("SingleRowTemplate", &ChooseAnswerPanelController::SingleRowTemplate)
      .Field("MultipleRowTemplate", &ChooseAnswerPanelController::MultipleRowTemplate)
      .Field("GapY", &ChooseAnswerPanelController::GapY)
      .Field("ScaleDelta", &ChooseAnswerPanelController::ScaleDelta)
      .Method("RefreshUI", &ChooseAnswerPanelController::RefreshUI);
}

void ChooseAnswerPanelController::OnEnable() {
  const UIRoot* root = UIRoot::GetInstance();
  bool special = false;
  if (const engine::SceneObject* panel = root ? ShownPanel(*root, special) : nullptr) {
    object().SetLocalScale(panel->LocalScale());
  }
  RefreshUI();
  // The handler is made on the first enable and kept for later ones; its rows change with every
  // rebuild.
  if (!input) {
    input = std::make_shared<Input_AnswerChooseName>();
    input->close = FindPart(&object(), "CloseBtn");
  }
  // On the first enable RefreshUI ran before the handler existed and could not pass the rows on,
  // so they are handed over here.
  input->SetRows(AnswerNameList);
  InputModuleManager::Push(input);
}

void ChooseAnswerPanelController::OnDisable() {
  for (AnswerUI* line : LevelAnswerLines()) {
    if (line) line->Selected = false;
  }
  InputModuleManager::Pop(input);
}

void ChooseAnswerPanelController::RefreshUI() {
  for (AnswerNameUI* row : AnswerNameList) {
    if (row) engine::DestroyNow(&row->object());
  }
  // The list must be empty before BuildRows, which appends to it.
  AnswerNameList.clear();
  BuildRows();
  if (input) input->SetRows(AnswerNameList);
}

void ChooseAnswerPanelController::BuildRows() {
  const bool multiple = CurrentAnswerType == AnswerType::AnswerType_Multiple;
  const engine::SceneObject* row_template = multiple ? MultipleRowTemplate.Get() : SingleRowTemplate.Get();
  // Without a template the list stays empty, and neither the layout nor the reading of the result
  // below takes place.
  if (!row_template) return;
  const float x = multiple ? 32.f : 62.f;
  float y = -20;
  const int actors = static_cast<int>(LevelActors().size());
  for (int i = 0; i < actors; ++i) {
    engine::Frame* frame = AddRow(row_template, object());
    if (!frame) continue;
    // The first row goes down by the gap alone, the later ones by their height as well. With a
    // GapY of 10 and rows 40 high they stand at -30, -80 and -130.
    y -= i == 0 ? GapY : frame->Height() + GapY;
    frame->SetAnchoredPosition({x, y});
    if (auto* row = frame->Get<AnswerNameUI>()) {
      row->Init(CurrentAnswerType, LevelNumber(), i);
      AnswerNameList.emplace_back(row);
    }
  }
  Inited = true;
  // This comes after the loop because LayOut measures the first row.
  LayOut();
  GlobalData::ReadResult();
}

void ChooseAnswerPanelController::LayOut() {
  auto* frame = Get<engine::Frame>();
  if (!frame) return;
  if (!AnswerNameList.empty() && AnswerNameList.front()) {
    const float row = SizeOf(&AnswerNameList.front()->object()).y;
    // The height has room for one row more than there are actors: 5 actors, rows of 40 and a gap
    // of 10 give 50 * 6 = 300.
    frame->SetHeight((row + GapY) * static_cast<float>(LevelActors().size() + 1));
  }
  const UIRoot* root = UIRoot::GetInstance();
  bool special = false;
  // The place is reckoned from AnswerPanel even while the special panel is the one shown;
  // `special` merely changes the factor.
  if (!root || !ShownPanel(*root, special) || !root->AnswerPanel) return;
  const auto* answers = root->AnswerPanel->Get<engine::Frame>();
  if (!answers) return;
  const float k = special ? -0.4f : -0.715f;
  const engine::Vec2 at = answers->AnchoredPosition();
  const engine::Vec2 size = answers->Size();
  // With x = 100, a width of 400 and ScaleDelta 1.4, the list goes to 100 - 71.5 + 280 = 308.5, or
  // to 100 - 40 + 280 = 340 for the special panel. The y term brings the top edges level if both
  // frames are placed by their middles.
  frame->SetAnchoredPosition(
      {at.x + at.x * k + size.x * ScaleDelta * 0.5f, at.y + size.y * 0.5f - frame->Height() * 0.5f});
}

void AnswerNameUI::Describe(engine::Type<AnswerNameUI>& type) {
  type.Field("HoverTextColor", &AnswerNameUI::HoverTextColor)
      .Field("NormalTextColor", &AnswerNameUI::NormalTextColor)
      .Field("HoverBGImage", &AnswerNameUI::HoverBGImage)
      .Field("NormalBGImage", &AnswerNameUI::NormalBGImage)
      .Field("EventMouseConfirm", &AnswerNameUI::EventMouseConfirm)
      .Field("EventMouseErase", &AnswerNameUI::EventMouseErase)
      .Field("EventMouseEnter", &AnswerNameUI::EventMouseEnter)
      .Field("CurrentKey", &AnswerNameUI::CurrentKey)
      .Method("SetChecked", &AnswerNameUI::SetChecked)
      .Method("Checked", &AnswerNameUI::Checked);
}

// Init and SetChecked both call this, in either order, so it must bear repeated calls.
void AnswerNameUI::InitUI() {
  if (inited) return;
  label_ = object().Find("Text");
  tick_ = object().Find("CheckBox/Selected");
  if (auto* text = label_ ? label_->Get<engine::Text>() : nullptr) text->alignment = engine::Alignment::Center;
  if (object().name.find("NameAnswer_Single") != std::string::npos) {
    object().SetLocalScale({1.1f, 1.1f, 1});
    // The shift is relative to the present position and would add up if it ran again. A width of
    // 200 moves the row 22 to the left.
    object().SetLocalPosition(object().LocalPosition() - engine::Vec3(0.11f * SizeOf(&object()).x, 0, 0));
  }
  inited = true;
}

void AnswerNameUI::Init(AnswerType answerType, int levelNumber, int actorIndex) {
  InitUI();
  CurrentAnswerType = answerType;
  const char* stem = answerType == AnswerType::AnswerType_SingleAlias ? "Alias" : "Actor";
  // A row without a "Text" child takes the key on its own object.
  SetLabelKey(label_ ? label_.Get() : &object(), LevelTextKey(stem, levelNumber, actorIndex));
  CurrentKey = actorIndex;
  if (answerType != AnswerType::AnswerType_Multiple) return;
  // Starts from no tick, then takes over the tick that the locked line already holds for this
  // actor.
  SetChecked(false);
  const KestrumInputManager* input = KestrumInputManager::Instance();
  const AnswerUI* line = input ? input->LockedAnswer.Get() : nullptr;
  // The length check covers a line whose string is empty or shorter than the list of actors. With
  // "0100" the row of actor 1 comes up ticked.
  if (line && actorIndex < static_cast<int>(line->CurrentKeyString.size()) &&
      line->CurrentKeyString[actorIndex] == '1') {
    SetChecked(true);
  }
}

void AnswerNameUI::SetChecked(bool checked) {
  checked_ = checked;
  InitUI();
  engine::SetActive(tick_.Get(), checked);
}

void AnswerNameUI::OnStart() {
  // A row that Init has set up keeps the tick it got there; one that was not set up starts
  // without.
  if (!inited) SetChecked(false);
}

void AnswerNameUI::OnFrame() {
  if (auto* image = Get<engine::Image>()) {
    if (engine::Texture* picture = Hovered ? HoverBGImage.Get() : NormalBGImage.Get()) image->sprite = picture;
  }
  if (auto* text = label_ ? label_->Get<engine::Text>() : nullptr)
    text->color = Hovered ? HoverTextColor : NormalTextColor;
}

void AnswerNameUI::HoverEnter(const engine::PointerEvent&) {
  Hovered = true;
  PostSound(EventMouseEnter, object());
}

void AnswerNameUI::Click(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left) return;
  if (CurrentAnswerType == AnswerType::AnswerType_Multiple) {
    // A press that began on another object does not change the tick. An event without a pressed
    // object counts as a click on this row.
    if (!event.pressed || event.pressed.Get() == &object()) {
      SetChecked(!checked_);
      PostSound(checked_ ? EventMouseErase : EventMouseConfirm, object());
    }
    AnswerWithTickedNames();
    return;
  }
  PickName();
}

void AnswerNameUI::PickName() {
  if (GlobalManager::IsDlcGame()) {
    // In the DLC game the choice goes out as an event with the key, and no line is changed or
    // stored here.
    Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CHOOSE_NAME, CurrentKey));
  } else if (KestrumInputManager* input = KestrumInputManager::Instance(); input && input->LockedAnswer) {
    AnswerUI& line = *input->LockedAnswer;
    line.SetFlag(true, CurrentKey, "");
    if (GameSaveManager* save = GameSaveManager::Instance())
      save->SetAnswerInfo(line.QuestionIndex, std::to_string(CurrentKey));
    // From here on a further click finds no line to answer until one is locked again.
    input->LockedAnswer = nullptr;
  }
  PostSound(EventMouseConfirm, object());
  CloseNameChooser();
  TurnToQuestions();
}

void AnswerNameUI::AnswerWithTickedNames() {
  const auto* chooser = object().GetAbove<ChooseAnswerPanelController>();
  KestrumInputManager* input = KestrumInputManager::Instance();
  if (!chooser || !input || !input->LockedAnswer) return;
  // The answer is put together from all rows, not just from the one clicked, as the line takes the
  // whole string at once.
  const std::string ticks = TickedNames(chooser->AnswerNameList);
  AnswerUI& line = *input->LockedAnswer;
  // The key is -1 because the names are in the string. The line counts as answered from one tick
  // on: "0100" sets it, "0000" clears it, and either string is stored.
  line.SetFlag(ticks.find('1') != std::string::npos, -1, ticks);
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetAnswerInfo(line.QuestionIndex, ticks);
}

}  // namespace game
