#include "game/save/dlc_scene_helpers.h"

namespace game {

// TODO: the chapter sets' scene helpers.
void DlcSceneAutoStart::OnWake() {}
void DlcSceneAutoStart::OnFrame() {}

}  // namespace game
