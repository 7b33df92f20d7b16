#include "game/naming/answers/answer_ui.h"
#include "game/naming/names/interact_drag_controller.h"

namespace game {

// TODO: the answer slots and name flags.
void AnswerUI::SetFlag(bool, int, const std::string&) {}
void InteractDragController::SetFlag(bool) {}

}  // namespace game
