#pragma once

#include "game/input/handlers/input_module.h"

namespace engine {
class Skeleton;
}

namespace game {

class TrialRoomClicker;

/// The trial room: it clicks whichever of its things can be clicked.
class Input_TrialRoom final : public InputModule {
 public:
  void OnPush() override {}

  engine::Ref<engine::Skeleton> drug_figure, ashtray_figure;
  engine::Ref<TrialRoomClicker> pad, drug, ashtray, door;
  /// What the menu key does.
  engine::Callback<> on_option;

 private:
  void ReadDevice() override;
  void ChooseEnding();

  bool ashtray_is_current_ = false;
  /// A sideways push toggles once, however long it is held.
  bool pushed_ = false;
};

/// The movie after a level.
class Input_MovieEstimationScene final : public InputModule {
 public:
  void OnPush() override { delay = 0; }

  engine::Callback<> on_option;

 private:
  void ReadDevice() override {
    if (input->system_menu()) on_option();
  }
};

/// A scene of credits.
class Input_CreditScene final : public InputModule {
 public:
  void OnPush() override { delay = 0; }

  engine::Callback<> on_close;

 private:
  void ReadDevice() override {
    if (input->submit()) on_close();
  }
};

}  // namespace game
