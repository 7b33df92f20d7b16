/*
 * Implements one line of the answer panel, and the blank slot that shows a dropped name. A line
 * reads its question, type and expected answer from the localization texts, then takes the
 * player's answer from the level save. Every change of answer goes through SetFlag, which updates
 * the stored key and the shown text together; saving is left to the callers. A single answer is an
 * index into the level's name flags, while a multiple answer is a string with one character for
 * each flag. A click is only reported as an event, and the panel decides what becomes selected.
 */
#include "game/naming/answers/answer_ui.h"

#include <charconv>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/blank_key_container.h"
#include "game/naming/level_names.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/panel_parts.h"
#include "game/save/game_save_manager.h"
#include "game/save/level_save_data.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

// Bounds the index into the save's AnswerInfo: questions 0 to 9 are restored, and any other index
// is turned away before the array is read.
constexpr int kSavedQuestions = 10;

/// A whole number, or nothing for any other text.
std::optional<int> ParseKey(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed: "12" gives 12 and "-1" gives -1, but "12a" stops early and
  // gives nothing. A number too large for int is reported through error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Inactive objects are searched too, so a label can be written while it is hidden.
engine::Text* TextOf(const engine::Ref<engine::SceneObject>& object) {
  return object ? object->GetBelow<engine::Text>(engine::Inactive::Include) : nullptr;
}

}  // namespace

void AnswerUI::Describe(engine::Type<AnswerUI>& type) {
  type.Field("HoverTextColor", &AnswerUI::HoverTextColor)
      .Field("NormalTextColor", &AnswerUI::NormalTextColor)
      .Field("HoverBGImageColor", &AnswerUI::HoverBGImageColor)
      .Field("NormalBGImageColor", &AnswerUI::NormalBGImageColor)
      .Field("FlagTextColor", &AnswerUI::FlagTextColor)
      .Field("QType", &AnswerUI::QType)
      .Field("CurrentKeyIndex", &AnswerUI::CurrentKeyIndex)
      .Field("CurrentKeyString", &AnswerUI::CurrentKeyString)
      .Field("Selected", &AnswerUI::Selected)
      .Field("Flagged", &AnswerUI::Flagged)
      .Method("OnClickClearBtn", &AnswerUI::OnClickClearBtn)
      .Method("IsCorrect", &AnswerUI::IsCorrect);
}

// Safe to repeat, as later calls return at once. SetFlag calls it as well, so an answer can be
// shown on a line whose Init has not run. OnStart reads inited to tell whether either has
// happened.
void AnswerUI::InitUI() {
  if (inited) return;
  question_text_ = object().Find("QuestionText");
  engine::SceneObject* key = object().Find("Key");
  result_text_ = key;
  clear_button_ = object().Find("ClearBtn");
  title_text_ = object().Find("TitleText");
  selection_mark_ = object().Find("Selected");
  inited = true;
}

void AnswerUI::Init(int levelNumber, int questionIndex) {
  InitUI();
  QuestionIndex = questionIndex;
  SetLocalizationUIKey(LevelTextKey("Question", levelNumber, questionIndex));
  // Only the exact text "Multiple" selects the multiple type; any other value, including a key
  // that has no text, makes a single line.
  const bool multiple = LocalizedOrKey(LevelTextKey("QuestionType", levelNumber, questionIndex)) == "Multiple";
  AType = multiple ? AnswerType::AnswerType_Multiple : AnswerType::AnswerType_Single;
  const std::string expected = LocalizedOrKey(LevelTextKey("CorrectKey", levelNumber, questionIndex));
  if (multiple) {
    CorrectKeyString = expected;
  } else if (const std::optional<int> key = ParseKey(expected)) {
    CorrectKey = *key;
  } else {
    engine::LogWarning("Correct key is worng");
    // Zero replaces the default of -1, which is also the value of an unanswered line; with -1 left
    // in place, IsCorrect would accept a line without an answer.
    CorrectKey = 0;
  }
  SetLabel(title_text_, QuestionTitle(questionIndex));
}

void AnswerUI::SetLocalizationUIKey(const std::string& key) {
  // Looks the label up itself, so the key can be set before InitUI has run.
  if (!question_text_) question_text_ = object().Find("QuestionText");
  SetLabelKey(question_text_, key);
}

// AType decides which argument counts, so it must be set beforehand. A single line drops keyIndex
// when flag is false and stores -1. A multiple line takes keyString whatever flag says, and
// ShowNames decides from its contents whether there is an answer to show.
void AnswerUI::SetFlag(bool flag, int keyIndex, const std::string& keyString) {
  InitUI();
  Flagged = flag;
  if (AType == AnswerType::AnswerType_Single) {
    if (flag) {
      CurrentKeyIndex = keyIndex;
      ShowName(keyIndex);
    } else {
      CurrentKeyIndex = -1;
      ShowNoAnswer();
    }
    return;
  }
  CurrentKeyString = keyString;
  ShowNames();
}

void AnswerUI::ShowName(int key) {
  engine::SetActive(clear_button_.Get(), true);
  // The key is a position in the level's name flags. If no flag is found there, the text stays as
  // it was.
  const InteractDragController* flag = engine::At(LevelNameFlags(), key);
  if (engine::Text* text = TextOf(result_text_); text && flag) text->SetText(flag->GetName());
}

void AnswerUI::ShowNames() {
  const std::vector<engine::Ref<InteractDragController>> flags = LevelNameFlags();
  // Reads no further than the shorter of the two, so a string saved with a different number of
  // names cannot run past the flags. With five flags, "01010" gives a count of 2 and the name of
  // flag 1 as the first.
  const std::size_t length = std::min(CurrentKeyString.size(), flags.size());
  int count = 0;
  std::string first;
  for (std::size_t i = 0; i < length; ++i) {
    if (CurrentKeyString[i] != '1') continue;
    // The count goes up even where the flag is null; in that case first stays empty.
    if (count++ == 0 && flags[i]) first = flags[i]->GetName();
  }
  if (count == 0) return ShowNoAnswer();
  engine::SetActive(clear_button_.Get(), true);
  engine::Text* text = TextOf(result_text_);
  if (!text) return;
  const std::string format = LocalizedOrKey("MultipleAnswerStr");
  const LocalizationManager* localization = LocalizationManager::Instance();
  // Language 0, or no localization manager, takes the format with both the first name and the
  // count. Other languages show a lone name bare and pass just the first name when there are more.
  const bool chinese = !localization || localization->currentLanguageID == 0;
  std::string shown;
  try {
    if (chinese) {
      // The format comes from a language file, so it can be checked only at run time, and a
      // mismatch throws. Outside Chinese, a format that asks for a second argument ends in the
      // handler below.
      shown = fmt::format(fmt::runtime(format), first, count);
    } else {
      shown = count == 1 ? first : fmt::format(fmt::runtime(format), first);
    }
  } catch (const fmt::format_error&) {
    // A language file whose format is broken still names the first of them.
    shown = first;
  }
  text->SetText(shown);
}

void AnswerUI::ShowNoAnswer() {
  engine::SetActive(clear_button_.Get(), false);
  if (engine::Text* text = TextOf(result_text_)) text->SetText(LocalizedOrKey("AnswerPanel_AnswerHere"));
}

// Passes the cleared value for both answer types, so one call serves either. The save is updated
// before the chooser is refreshed, so the refresh comes after both the line and the save have
// changed.
void AnswerUI::OnClickClearBtn() {
  SetFlag(false, -1, "");
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SetAnswerInfo(QuestionIndex, "");
  if (UIRoot* root = UIRoot::GetInstance()) root->OnRefreshChooseNamePanelUI();
}

bool AnswerUI::IsCorrect() const {
  // Multiple answers are compared character by character, lengths included: "0110" matches "0110"
  // but not "01100", though both mark the same names.
  if (AType == AnswerType::AnswerType_Multiple) return CurrentKeyString == CorrectKeyString;
  return CurrentKeyIndex == CorrectKey;
}

void AnswerUI::OnStart() {
  if (!inited) SetFlag(false, -1, "");
  RestoreFromSave();
}

// A single line accepts a saved whole number other than -1; anything else, or no record, clears
// it. A multiple line is left untouched when there is no record.
void AnswerUI::RestoreFromSave() {
  if (QuestionIndex < 0 || QuestionIndex >= kSavedQuestions) return;
  const GameSaveManager* save = GameSaveManager::Instance();
  const KestrumLevelSaveData* record = save ? save->CurrentLevel() : nullptr;
  if (AType == AnswerType::AnswerType_Multiple) {
    if (record) SetFlag(true, -1, record->AnswerInfo[QuestionIndex]);
    return;
  }
  const std::optional<int> key = record ? ParseKey(record->AnswerInfo[QuestionIndex]) : std::nullopt;
  if (key && *key != -1) {
    SetFlag(true, *key, "");
  } else {
    SetFlag(false, -1, "");
  }
}

void AnswerUI::OnPointerClick(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left) return;
  // A click whose hit object is neither this line nor something below it is ignored. A click that
  // names no hit object is accepted.
  if (event.hit && event.hit.Get() != &object() && !event.hit->IsBelow(object())) return;
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM, QuestionIndex));
}

void AnswerUI::OnFrame() {
  if (const KestrumInputManager* input = KestrumInputManager::Instance(); input && input->IsControllerControlMode()) {
    // In controller mode the focus overwrites Hovered each frame, so the pointer's enter and exit
    // events have no lasting effect there.
    Hovered = input->FocusedAnswerUI.Get() == this;
  }
  const bool lit = Selected || Hovered;
  SetColor(&object(), lit ? HoverBGImageColor : NormalBGImageColor);
  if (engine::Text* question = TextOf(question_text_)) question->color = lit ? HoverTextColor : NormalTextColor;
  // The flag colour needs both a lit line and a given answer, so the prompt on an unanswered line
  // keeps the normal colour.
  if (engine::Text* result = TextOf(result_text_)) result->color = lit && Flagged ? FlagTextColor : NormalTextColor;
  engine::SetActive(selection_mark_.Get(), Selected);
}

void BlankKeyContainer::Describe(engine::Type<BlankKeyContainer>& type) {
  type.Field("QuestionIndex", &BlankKeyContainer::QuestionIndex)
      .Field("Background", &BlankKeyContainer::Background)
      .Field("ResultText", &BlankKeyContainer::ResultText)
      .Method("SetFlag", &BlankKeyContainer::SetFlag);
}

// Clearing ignores keyIndex and resets the slot to -1, which is what a click on it does.
void BlankKeyContainer::SetFlag(bool flag, int keyIndex) {
  Flaged = flag;
  if (!flag) {
    CurrentKeyIndex = -1;
    if (ResultText) ResultText->SetText("");
    return;
  }
  CurrentKeyIndex = keyIndex;
  // A key that no name flag holds leaves the text as it was, as the answer lines do.
  const InteractDragController* name = engine::At(LevelNameFlags(), keyIndex);
  if (ResultText && name) ResultText->SetText(name->GetName());
}

}  // namespace game
