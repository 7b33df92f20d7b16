#pragma once

#include <vector>

#include "game/input/handlers/input_module.h"

namespace game {

class NameFrameUI;

/// The special answer panel of the DLC levels. It serves whichever of the six kinds of panel shows.
class Input_SpeicalAnswer final : public InputModule {
 public:
  static constexpr int kKinds = 6;

  /// The controls of one kind of panel. The third kind has no `next`.
  struct Panel {
    Entry object, submit, next, cancel;
    std::vector<engine::Ref<NameFrameUI>> nameframes;

    /// The frames, then the buttons.
    Entries entries;
    int current = -1;
  };

  void OnPush() override;
  /// Kinds count from 1.
  Panel& PanelOfKind(int kind);
  /// For when `nameframes` of the second or third kind has changed.
  void Refresh_DLC2Objs_List();
  void Refresh_DLC3Objs_List();

  Panel AnswerPanelDLC1, AnswerPanelDLC2, AnswerPanelDLC3, AnswerPanelDLC4, AnswerPanelDLC5, AnswerPanelDLC6;

 private:
  void ReadDevice() override;
  void FollowPanel(Panel& panel);
  bool Move(int kind);
  bool ResizeChain(Panel& panel);
  void Act(int kind);
  void GoToNextPanel(int kind);
  void ShowCurrent(const Panel& panel);

  Entry shown_;
};

}  // namespace game
