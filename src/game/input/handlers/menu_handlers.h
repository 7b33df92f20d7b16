#pragma once

#include "game/input/handlers/input_module.h"

namespace game {

class UIMainMenuAudioScroll;

/// A menu's group of buttons.
class Input_MainUI final : public ListInputModule {
 public:
  void OnPush() override;

  Entries buttons;
  Entry close, user_license;
  bool horizontal = false;

 private:
  void ReadDevice() override;
};

/// The options screen. In a level it has no language buttons, and `on_back` stands in for the back button.
class Input_Options final : public ListInputModule {
 public:
  void OnPush() override;

  Entry english, chinese, audio, audio_bar, confirm, back;
  engine::Callback<> on_back;

 private:
  void ReadDevice() override;
  void ReadSideways();
  void ChangeVolume(float amount);

  engine::Ref<UIMainMenuAudioScroll> audio_scroll_;
};

/// The DLC menu.
class Input_DLC final : public ListInputModule {
 public:
  void OnPush() override;

  Entry continue_btn, new_btn, select_btn, credits_btn, close, left_page, right_page;

 private:
  void ReadDevice() override;
  void TurnPage();

  float page_delay_ = 0;
};

/// The choice between the tutorial and a DLC.
class Input_DLCCheckBox final : public ListInputModule {
 public:
  void OnPush() override;

  Entry tutorial, dlc, cancel;

 private:
  void ReadDevice() override;
};

}  // namespace game
