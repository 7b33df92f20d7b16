#include "game/hub/register.h"

#include "engine/scene/type.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/save/capture_canvas.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/ui_level_transition_component.h"

namespace game {

void RegisterHubTypes(engine::TypeRegistry& types) {
  types.Add<GameSaveAndLoadComponent, UILevelTransitionComponent, CaptureCanvas, CanvasScreenShot>();
  types.Add<UIExpRoom>();
}

}  // namespace game
