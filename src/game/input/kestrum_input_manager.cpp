#include "game/input/kestrum_input_manager.h"

namespace game {

// TODO: the input manager. The room triggers release the locked actor.
void KestrumInputManager::ClearLockStatus() { LockedActor = nullptr; }

}  // namespace game
