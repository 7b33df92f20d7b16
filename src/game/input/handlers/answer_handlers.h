#pragma once

#include <vector>

#include "game/input/handlers/input_module.h"

namespace game {

class AnswerNameUI;

/// The answer panel: its lines, then its two buttons.
class Input_AnswerPanel final : public ListInputModule {
 public:
  void OnPush() override;

  Entry confirm, cancel;

 private:
  void ReadDevice() override;
  void ListEntries();
  int Step() const;
};

/// The name chooser.
class Input_AnswerChooseName final : public ListInputModule {
 public:
  void OnPush() override;
  void SetRows(const std::vector<engine::Ref<AnswerNameUI>>& rows);

  Entry close;

 private:
  void ReadDevice() override;
};

}  // namespace game
