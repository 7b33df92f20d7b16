#pragma once

#include <memory>

#include "game/screens/panels/modal_panel.h"

namespace engine {
class Text;
}

namespace game {

class Input_ResultPanel;

/// Tells the player how many names and answers are right, and offers the way on once all are. It has no mask.
class ResultPanelController final : public ModalPanel {
 public:
  static constexpr int kModeUnsolved = 0;
  static constexpr int kModeSolved = 1;

  static void Describe(engine::Type<ResultPanelController>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// Scores the level and fills the panel.
  void SetResultInfo();
  void SetMode(int mode);
  /// Run what the content has bound to the buttons.
  void OnClickNextSceneBtn();
  void OnClickRestartBtn();

  engine::Ref<engine::SceneObject> RestartBtn, NextSceneBtn, ResultTextGo;
  engine::Ref<engine::Text> ResultText;
  int CurMode = kModeUnsolved;

 private:
  void FindParts();

  std::shared_ptr<Input_ResultPanel> input;
};

}  // namespace game
