/*
 * Gives the input manager empty lifecycle methods and a mode setter that just stores its value.
 */
#include "game/input/kestrum_input_manager.h"
#include "game/input/player_actions.h"

namespace game {

// TODO: the input manager.
void KestrumInputManager::SetCurrentControlMode(ControlMode cm) { CurrentControlMode = cm; }
void KestrumInputManager::OnStart() {}
void KestrumInputManager::OnFrame() {}
void KestrumInputManager::OnDisable() {}
void KestrumInputManager::OnRegistered() {}

}  // namespace game
