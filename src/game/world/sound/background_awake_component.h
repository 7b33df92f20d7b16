#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Starts a scene's background sound.
class BackgroundAwakeComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<BackgroundAwakeComponent>& type);

  void OnStart() override;
  void OnStep() override;

  void StopBackground();

  std::string m_evtPlay, m_evtStop;
  std::string SwitchGroup, SwitchState;
  /// Set it to stop the sound at the next physics step.
  bool StopEvent = false;
};

}  // namespace game
