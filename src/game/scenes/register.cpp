/*
 * Adds the types of the effects, trial room and video folders to the engine's type registry, in
 * one call grouped by folder.
 */
#include "game/scenes/register.h"

#include "engine/scene/type.h"
#include "game/scenes/effects/blink_effect.h"
#include "game/scenes/effects/eyes_open_controller.h"
#include "game/scenes/effects/glitch_effect.h"
#include "game/scenes/effects/glitch_image_effect.h"
#include "game/scenes/effects/old_movie_effect_controller.h"
#include "game/scenes/effects/second_dlc_ending_logic.h"
#include "game/scenes/trial_room/trial_room_clickers.h"
#include "game/scenes/trial_room/trial_room_controller.h"
#include "game/scenes/trial_room/trial_room_video_component.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/scenes/video/kestrum_video_play.h"
#include "game/scenes/video/movie_estimation.h"
#include "game/scenes/video/movie_player.h"
#include "game/scenes/video/ui_video_player_component.h"

namespace game {

// A type missing from these lists is not registered by this function. Adding one also means
// including its header above, since the lists name the classes themselves.
void RegisterScenesTypes(engine::TypeRegistry& types) {
  // The ending's clip asset is listed but its behaviour is not, because the asset creates the
  // behaviour directly in MakeBehaviour.
  types.Add<BlinkEffect, EyesOpenController, GlitchEffect, GlitchImageEffect, OldMovieEffectController,
            SecondDLCEndingLogicAsset>();
  types.Add<TrialRoomClicker, PadUIController, RoomDoorUIController, DrugUIController, AshtrayUIController>();
  types.Add<TrialRoomController, TrialRoomVideoComponent>();
  types.Add<GameVideoManager, KestrumVideoPlay, MovieEstimationCanvas, MovieEstimationComponent, MoviePlayer,
            UIVideoPlayerComponent>();
}

}  // namespace game
