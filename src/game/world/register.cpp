/*
 * Registers the world's component types with the engine's type registry in one call. The types are
 * grouped by area: rooms and doors, sound, the player, then actors. The call only adds to the
 * registry it is given and keeps no state of its own.
 */
#include "game/world/register.h"

#include "engine/scene/type.h"
#include "game/world/actors/actor.h"
#include "game/world/actors/actor_data.h"
#include "game/world/actors/audio_visualizer.h"
#include "game/world/actors/name_tag_place.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/player_detection_range.h"
#include "game/world/avatar/player_move.h"
#include "game/world/rooms/door_controller.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/rooms/room_trigger.h"
#include "game/world/sound/ambient_controller.h"
#include "game/world/sound/background_awake_component.h"
#include "game/world/sound/dlc_room_music_controller.h"
#include "game/world/sound/out_room_sounder.h"
#include "game/world/sound/sound_bank_loader.h"
#include "game/world/sound/sound_global_value_check.h"
#include "game/world/sound/sound_manager.h"
#include "game/world/sound/volume_ui_controller.h"

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& types) {
  // RoomController, PositionPlaceholder and PortalController have no include of their own here;
  // they arrive through room_manager.h, so trimming that header's includes would break this line.
  types.Add<RoomManager, RoomController, DoorController, PortalController, PositionPlaceholder, RoomTrigger>();
  types.Add<SoundManager, SoundBankLoader, Sounder, OutRoomSounder, AmbientController, DLCRoomMusicController,
            BackgroundAwakeComponent, VolumeUIController, SoundGlobalValueCheck>();
  types.Add<Player, PlayerMove, PlayerDetectionRange, Teleport, CustomListenerController>();
  types.Add<Actor, AudioVisualizer, ActorData, NameTagPlace>();
}

}  // namespace game
