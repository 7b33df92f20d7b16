/*
 * Supplies method bodies for AnswerUI and InteractDragController, of which just the two SetFlag
 * setters change any state.
 */
#include "game/naming/answers/answer_ui.h"
#include "game/naming/names/interact_drag_controller.h"

namespace game {

// TODO: the answer slots and name flags.
void AnswerUI::OnStart() {}
void AnswerUI::OnFrame() {}
void AnswerUI::OnPointerClick(const engine::PointerEvent&) {}
void AnswerUI::Describe(engine::Type<AnswerUI>&) {}
// Clearing ignores the key arguments, so no old name is left behind: SetFlag(false, 3, "x") leaves
// index -1 and an empty string, the same as for any other cleared slot.
void AnswerUI::SetFlag(bool flag, int keyIndex, const std::string& keyString) {
  Flagged = flag;
  CurrentKeyIndex = flag ? keyIndex : -1;
  CurrentKeyString = flag ? keyString : std::string();
}
void InteractDragController::OnStart() {}
void InteractDragController::OnFrame() {}
void InteractDragController::Describe(engine::Type<InteractDragController>&) {}
void InteractDragController::SetFlag(bool flag) { Flagged = flag; }
std::string InteractDragController::GetName() const { return {}; }
void InteractDragController::Click(const engine::PointerEvent&) {}
void InteractDragController::HoverEnter(const engine::PointerEvent&) {}
void InteractDragController::HoverExit(const engine::PointerEvent&) {}
void InteractDragController::DragEnd(const engine::PointerEvent&) {}

}  // namespace game
