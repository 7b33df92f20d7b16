#include "game/scenes/register.h"

#include "game/scenes/effects/blink_effect.h"
#include "game/scenes/effects/eyes_open_controller.h"
#include "game/scenes/effects/glitch_effect.h"
#include "game/scenes/effects/glitch_image_effect.h"
#include "game/scenes/trial_room/trial_room_controller.h"
#include "game/scenes/trial_room/trial_room_video_component.h"
#include "game/scenes/video/game_video_manager.h"

namespace game {

void RegisterScenesTypes(engine::TypeRegistry& types) {
  types.Add<BlinkEffect, EyesOpenController, GlitchEffect, GlitchImageEffect>();
  types.Add<GameVideoManager, TrialRoomController, TrialRoomVideoComponent>();
}

}  // namespace game
