/*
 * Enters the kit's components in the type registry with a single Add call.
 */
#include "game/world/kit/register.h"

#include "game/world/kit/camera_controller.h"
#include "game/world/kit/fog_controller.h"
#include "game/world/kit/kit_props.h"
#include "game/world/kit/player_controller.h"
#include "game/world/kit/subject.h"
#include "game/world/kit/third_person_walker.h"

namespace game {

void RegisterKitTypes(engine::TypeRegistry& types) {
  // Add takes the types as template arguments, so a new component needs its header included above
  // as well as its name in this list.
  types.Add<ButtonScript, CameraController, ClickEmpty, ComputerChangeMaterialComponent, DoorSoundController,
            FogBehaviour, FogController, SoundTriggerButtonPress, PlayerController, StepSound, Subject,
            ThirdPersonCharacterEx, ThirdPersonUseController>();
}

}  // namespace game
