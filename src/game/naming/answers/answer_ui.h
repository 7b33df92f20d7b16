#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/naming/answers/answer_type.h"
#include "game/naming/answers/question_ui.h"

namespace game {

/// One line of the answer panel: a question, the player's answer and the expected one.
class AnswerUI final : public engine::Component, public engine::ClickHandler, public engine::HoverHandler {
 public:
  static void Describe(engine::Type<AnswerUI>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent&) override { Hovered = true; }
  void OnPointerExit(const engine::PointerEvent&) override { Hovered = false; }

  void Init(int levelNumber, int questionIndex);
  void InitUI();
  void SetLocalizationUIKey(const std::string& key);
  /// Shows an answer without storing it. A single line reads `keyIndex`; any other reads `keyString`, which has a '1'
  /// or a '0' for each name.
  void SetFlag(bool flag, int keyIndex, const std::string& keyString = {});
  void OnClickClearBtn();
  bool IsCorrect() const;

  engine::Color HoverTextColor, NormalTextColor, HoverBGImageColor, NormalBGImageColor, FlagTextColor;
  std::string CurrentKeyString;
  int CurrentKeyIndex = -1;
  int CorrectKey = -1;
  std::string CorrectKeyString;
  int QuestionIndex = -1;
  engine::Ref<AnswerUI> up, down;
  QuestionUI::QuestionUIType QType = QuestionUI::QuestionUIType::QuestionUIType_Normal;
  AnswerType AType = AnswerType::AnswerType_Single;
  bool Selected = false;
  bool Hovered = false;
  bool Flagged = false;

 private:
  void ShowName(int key);
  void ShowNames();
  void ShowNoAnswer();
  void RestoreFromSave();

  engine::Ref<engine::SceneObject> question_text_, result_text_, clear_button_, title_text_, selection_mark_;
  bool inited = false;
};

}  // namespace game
