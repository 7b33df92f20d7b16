#pragma once

#include "game/input/handlers/input_module.h"

namespace game {

/// A question with two buttons.
class Input_YesNo final : public InputModule {
 public:
  void OnPush() override;

  Entry yes, no;
  Entry current;

 private:
  void ReadDevice() override;
};

/// The result panel, which takes one press each time it shows.
class Input_ResultPanel final : public InputModule {
 public:
  void OnPush() override;

  Entry submit, cancel;
  Entry current;

 private:
  void ReadDevice() override;

  bool clicked_ = false;
};

/// The panel at the story's end, with its one button.
class Input_EndingPanel final : public InputModule {
 public:
  void OnPush() override { delay = 0; }

  Entry btn;

 private:
  void ReadDevice() override;
};

}  // namespace game
