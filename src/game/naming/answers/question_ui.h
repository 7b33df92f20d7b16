#pragma once

#include "engine/scene/component.h"

namespace game {

/// One row of the question list.
class QuestionUI final : public engine::Component {
 public:
  /// A pad hands in the answers on a line of the confirm type.
  enum class QuestionUIType { QuestionUIType_Normal, QuestionUIType_Confirm };

  static void Describe(engine::Type<QuestionUI>& type);

  /// The row's own button gives its question index to `on_answer`.
  void Init(int levelNumber, int questionIndex, engine::Callback<int> on_answer);
  bool CanInteracted() const { return can_interact_; }
  void SetCanInteracted(bool can_interact);

  engine::Color CanInteractedTextColor, NormalTextColor;
  engine::Ref<engine::SceneObject> TitleTextGo, QuestionTextGo;
  int QuestionIndex = 0;
  /// The tutorial's switch; the row itself ignores it.
  bool OpenClickFunction = false;

 private:
  void OnClickAnswer() { on_answer_(QuestionIndex); }

  engine::Callback<int> on_answer_;
  bool can_interact_ = false;
};

}  // namespace game
