#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/naming/answers/question_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The level screen's list of questions, whose button opens the answer panel.
class QuestionPanelController final : public engine::Component {
 public:
  static void Describe(engine::Type<QuestionPanelController>& type);

  void OnStart() override;

  void GenerateQuestionUIs();
  bool CanInteracted() const { return can_interact_; }
  void SetCanInteracted(bool can_interact) { can_interact_ = can_interact; }
  /// In the ending scenes, lets the button work only while some actor carries a name.
  void CheckActorActive();
  void OnClickAnswer();
  bool IsSubmitBtnEnable() const { return engine::IsActive(SubmitBtnGo); }
  /// The row built last.
  QuestionUI* GetQuestionUI() const { return m_InstanceUI; }

  engine::Ref<engine::SceneObject> HeadlineGo, SubmitBtnGo;
  engine::Ref<engine::SceneObject> RowTemplate;
  float GapY = 0;
  float CreatPoint_PosY = 0;
  engine::Color CanInteractedBGColor, NormalBGColor, CanInteractedTextColor, NormalTextColor;
  bool Inited = false;
  engine::Ref<QuestionUI> m_InstanceUI;
  std::vector<engine::Ref<QuestionUI>> QuestionList;
  engine::Ref<engine::Text> TxtSubmitBtn;
  engine::Ref<engine::Button> m_btnSubmit;

 private:
  void SetUpSubmitButton();

  bool can_interact_ = false;
};

}  // namespace game
