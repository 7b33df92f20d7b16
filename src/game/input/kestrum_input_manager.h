#pragma once

#include "game/framework/mono_singleton.h"
#include "game/input/control_mode.h"

namespace game {

/// Routes the keys and pads.
class KestrumInputManager final : public MonoSingleton<KestrumInputManager> {
 public:
  // TODO: bodies
  void SetCurrentControlMode(ControlMode cm) { CurrentControlMode = cm; }
  bool IsMouseControlMode() const { return CurrentControlMode == ControlMode_Mouse; }
  bool IsControllerControlMode() const { return CurrentControlMode == ControlMode_Controller; }
  void InitStatus() {}

  ControlMode CurrentControlMode = ControlMode_Mouse;
};

}  // namespace game
