#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class Actor;

/// Gives every name but the last two to the right actor, for chapters whose puzzle lies elsewhere.
class DLCAutoFlagName final : public engine::Component {
 public:
  static void Describe(engine::Type<DLCAutoFlagName>& type);
  static engine::Routine DelayToInvokeDo(engine::Callback<> action, float seconds);

  void OnStart() override;
  void DoAutoFlagName();
  void ProcessDataAfterSaveDataInit() { DoAutoFlagName(); }
};

/// Lets an ending's submit button work only while its actor carries a name.
class LevelEndingAnswerSubmit final : public engine::Component {
 public:
  static void Describe(engine::Type<LevelEndingAnswerSubmit>& type);
  void OnFrame() override;

  engine::Ref<Actor> actor;
  engine::Ref<engine::Button> submit;
};

}  // namespace game
