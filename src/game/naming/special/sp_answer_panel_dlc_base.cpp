/*
 * Holds what the special question panels share: showing the question text, moving the hover mark
 * between slots, and passing button clicks on. Setting the question index rebuilds the text key
 * and writes the text. The buttons judge and store nothing themselves; they send an event or ask
 * the UI root to act. Slots, saving and checking are left to the virtual methods of the derived
 * panels.
 */
#include "game/naming/special/sp_answer_panel_dlc_base.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/naming/level_names.h"
#include "game/naming/special/answer_key_string.h"
#include "game/naming/special/name_frame_ui.h"
#include "game/screens/ui_root.h"

namespace game {

// The lambdas call through a reference to the base, so a derived panel's own version runs. The
// leading plus turns each one into a plain function pointer.
void SpAnswerPanelDLCBase::Describe(engine::Type<SpAnswerPanelDLCBase>& type) {
  type.Field("QuestionText", &SpAnswerPanelDLCBase::QuestionText)
      .Field("SubmitBtn", &SpAnswerPanelDLCBase::SubmitBtn)
      .Field("NextQuestionBtn", &SpAnswerPanelDLCBase::NextQuestionBtn)
      .Field("CancelBtn", &SpAnswerPanelDLCBase::CancelBtn)
      .Field("NameFramePrefab", &SpAnswerPanelDLCBase::NameFramePrefab)
      .Field("currentBtnIndex", &SpAnswerPanelDLCBase::currentBtnIndex)
      .Field("Inited", &SpAnswerPanelDLCBase::Inited)
      .Property("QuestionIndex", &SpAnswerPanelDLCBase::GetQuestionIndex, &SpAnswerPanelDLCBase::SetQuestionIndex)
      .Method(
          "Init", +[](SpAnswerPanelDLCBase& panel) { panel.Init(); })
      .Method(
          "ReadSaveData", +[](SpAnswerPanelDLCBase& panel) { panel.ReadSaveData(); })
      .Method(
          "RefreshLayout", +[](SpAnswerPanelDLCBase& panel) { panel.RefreshLayout(); })
      .Method(
          "WriteDataString", +[](SpAnswerPanelDLCBase& panel, std::string data) { panel.WriteDataString(data); })
      .Method(
          "IsAnswerCorrect", +[](SpAnswerPanelDLCBase& panel) { return panel.IsAnswerCorrect(); })
      .Method("GetCorrectKeyString", &SpAnswerPanelDLCBase::GetCorrectKeyString)
      .Method("SetLocalizationUIKey", &SpAnswerPanelDLCBase::SetLocalizationUIKey)
      .Method("OnClickNextBtn", &SpAnswerPanelDLCBase::OnClickNextBtn)
      .Method("OnClickCancelBtn", &SpAnswerPanelDLCBase::OnClickCancelBtn)
      .Method("OnClickSubmitBtn", &SpAnswerPanelDLCBase::OnClickSubmitBtn);
}

void SpAnswerPanelDLCBase::RefreshDLC_Focus(const Frames* nameFlags, int index) {
  if (!nameFlags) {
    engine::LogError("params nameflages is null");
    return;
  }
  // All marks are cleared before one is set, which leaves at most one slot hovered. Index 2 of 4
  // lights the third slot; -1, or an index past the end, lights none. Null entries are skipped.
  for (NameFrameUI* frame : *nameFlags) {
    if (frame) frame->SetHovered(false);
  }
  if (index >= 0 && index < static_cast<int>(nameFlags->size())) {
    if (NameFrameUI* frame = (*nameFlags)[static_cast<std::size_t>(index)]) frame->SetHovered(true);
  }
}

void SpAnswerPanelDLCBase::SetQuestionIndex(int index) {
  // Stored first, because the text key is built from the member.
  question_index_ = index;
  RefreshQuestionText();
}

void SpAnswerPanelDLCBase::RefreshQuestionText() {
  SetLocalizationUIKey(LevelTextKey("QuestionEx", LevelNumber(), question_index_));
}

// Does nothing unless the question text also carries a localization component. The key is set
// before ResetText, so that the reset works with the new one.
void SpAnswerPanelDLCBase::SetLocalizationUIKey(const std::string& UIkey) {
  auto* localized = QuestionText ? QuestionText->Get<LocalizationUIText>() : nullptr;
  if (!localized) return;
  localized->key = UIkey;
  localized->ResetText();
  // A text component that has not started yet only notes the key, so the text is written here as well.
  QuestionText->SetText(Localize(UIkey));
}

// Only names the question being left; which one comes next is up to the listeners of the event.
void SpAnswerPanelDLCBase::OnClickNextBtn() { Dispatch(UIEvent(UIEvent::EVENT_ID_UI_NEXT_QUESTION, question_index_)); }

void SpAnswerPanelDLCBase::OnClickCancelBtn() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnCloseAnswerPanel();
}

// Opens the confirm panel without looking at the answer. Without a UI root the click has no
// effect.
void SpAnswerPanelDLCBase::OnClickSubmitBtn() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnShowConfirmPanel();
}

// Taken from the localization texts under the current level and question, so it changes with
// SetQuestionIndex.
std::string SpAnswerPanelDLCBase::GetCorrectKeyString() const { return CorrectAnswerText(question_index_); }

std::string SpAnswerPanelDLCBase::GetNoEmptyAnswer(const std::string& strAnswer) const {
  // The qualification is needed: inside the class the plain name finds this member, which would
  // call itself without end.
  return game::GetNoEmptyAnswer(strAnswer);
}

}  // namespace game
