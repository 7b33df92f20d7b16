#include "game/input/kestrum_input_manager.h"

namespace game {

// TODO: the input manager.
void KestrumInputManager::SetCurrentControlMode(ControlMode cm) { CurrentControlMode = cm; }
void KestrumInputManager::ClearLockStatus() { LockedActor = nullptr; }

}  // namespace game
