#pragma once

#include "game/input/handlers/input_module.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The choice of language on the first start.
class Input_LanguageSetting final : public InputModule {
 public:
  void OnPush() override { current = nullptr; }

  Entry chinese, english, start;
  Entry current;

 private:
  void ReadDevice() override;
  void Choose(engine::SceneObject* language);
};

/// The user agreement.
class Input_UserLicense final : public InputModule {
 public:
  void OnPush() override { current = -1; }

  /// Agree, then close.
  Entries buttons;
  engine::Ref<engine::ScrollView> scroll;
  int current = -1;

 private:
  void ReadDevice() override;
  void Choose(int index);
};

/// The menu's credits.
class Input_CreditUI final : public InputModule {
 public:
  void OnPush() override { delay = 0; }

  engine::Ref<engine::ScrollView> scroll;
  engine::Callback<> on_close;

 private:
  void ReadDevice() override;
};

}  // namespace game
