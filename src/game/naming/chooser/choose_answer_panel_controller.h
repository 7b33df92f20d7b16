#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/naming/answers/answer_type.h"

namespace game {

class AnswerNameUI;
class Input_AnswerChooseName;

/// The answer of a question of several names: '1' for each ticked row and '0' for the others, in actor order.
std::string TickedNames(const std::vector<engine::Ref<AnswerNameUI>>& rows);

/// The list of names that opens beside an answer panel for the selected line or slot.
class ChooseAnswerPanelController final : public engine::Component {
 public:
  static void Describe(engine::Type<ChooseAnswerPanelController>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// Takes effect when the rows are next built.
  void SetAnswerType(AnswerType answer_type) { CurrentAnswerType = answer_type; }
  /// Builds the rows anew.
  void RefreshUI();

  AnswerType CurrentAnswerType = AnswerType::AnswerType_Single;
  /// The first serves aliases too.
  engine::Ref<engine::SceneObject> SingleRowTemplate, MultipleRowTemplate;
  float GapY = 0;
  /// How many half widths of the answer panel it stands to the right of it.
  float ScaleDelta = 1.4f;
  bool Inited = false;
  /// In the order of the actors.
  std::vector<engine::Ref<AnswerNameUI>> AnswerNameList;

 private:
  void BuildRows();
  void LayOut();

  std::shared_ptr<Input_AnswerChooseName> input;
};

}  // namespace game
