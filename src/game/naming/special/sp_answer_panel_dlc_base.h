#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class NameFrameUI;

/// One question of the special answer panel: a set of answer slots whose choices are stored as one string.
class SpAnswerPanelDLCBase : public engine::Component {
 public:
  using Frames = std::vector<engine::Ref<NameFrameUI>>;

  static void Describe(engine::Type<SpAnswerPanelDLCBase>& type);

  virtual void Init() {}
  /// Hovers the slot at that place of the list alone. Null is an error.
  virtual void RefreshDLC_Focus(const Frames* nameFlags, int index);
  virtual void WriteDataString(const std::string& /*strData*/) {}
  virtual bool IsAnswerCorrect() { return false; }
  virtual void ReadSaveData() {}
  virtual void RefreshLayout() {}

  int GetQuestionIndex() const { return question_index_; }
  /// Also shows that question's text.
  void SetQuestionIndex(int index);
  void RefreshQuestionText();
  void SetLocalizationUIKey(const std::string& UIkey);

  void OnClickNextBtn();
  void OnClickCancelBtn();
  void OnClickSubmitBtn();

  /// The expected answer, as its two-digit fields without empty slots.
  std::string GetCorrectKeyString() const;
  std::string GetNoEmptyAnswer(const std::string& strAnswer) const;

  engine::Ref<engine::Text> QuestionText;
  engine::Ref<engine::Button> SubmitBtn, NextQuestionBtn, CancelBtn;
  /// A panel without it builds no slots.
  engine::Ref<engine::SceneObject> NameFramePrefab;
  /// The place in the list of the slot under the pointer; the gamepad handler follows it.
  int currentBtnIndex = -1;
  bool Inited = false;

 protected:
  int question_index_ = 0;
};

}  // namespace game
