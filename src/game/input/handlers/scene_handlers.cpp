#include "game/input/handlers/scene_handlers.h"

namespace game {

void Input_TrialRoom::ReadDevice() {
  // TODO: the trial room's pad, medicine, ashtray and door, once its clickers exist.
  if (input->system_menu()) on_option();
}

void Input_TrialRoom::ChooseEnding() { ashtray_is_current_ = !ashtray_is_current_; }

}  // namespace game
