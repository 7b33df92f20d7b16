#include "game/naming/names/interact_drag_controller.h"

namespace game {

// TODO: the name flags. The actors write a flag's name and mark it used.
std::string InteractDragController::GetName() const { return {}; }
void InteractDragController::SetFlag(bool /*flag*/) {}

}  // namespace game
