#pragma once

#include <string>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace game {

/// Starts a scene's background sound.
class BackgroundAwakeComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<BackgroundAwakeComponent>& type);

  void OnStart() override;
  void OnStep() override;

  void StopBackground();

  engine::SoundId m_evtPlay, m_evtStop;
  std::string SwitchGroup, SwitchState;
  /// Set it to stop the sound at the next physics step.
  bool StopEvent = false;
};

}  // namespace game
