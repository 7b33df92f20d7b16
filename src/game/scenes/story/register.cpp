/*
 * Makes the story scenes' types known to the engine's type registry, one call for each header
 * included above. A new type in one of these headers has to be added to its list here.
 */
#include "game/scenes/story/register.h"

#include "game/scenes/story/prison_scenes.h"
#include "game/scenes/story/real_world_scenes.h"
#include "game/scenes/story/recap_scenes.h"
#include "game/scenes/story/star_field.h"
#include "game/scenes/story/timeline_props.h"

namespace game {

void RegisterStoryScenesTypes(engine::TypeRegistry& types) {
  types.Add<Level03Prev, PreviouslyOnStoryController, TextCardStart>();
  types.Add<Prison, PrisonCameraController, PrisonTrigger>();
  types.Add<RailwayAnimation, RealWorldCameraMove, RealWorldDoorTrigger, RealWorldEnddingController, RealWorldSwitch>();
  types.Add<Star, StarDrawing, StarField, StarField2D>();
  types.Add<AlwaysRotation, AutoDestroyLifeTime, FallHouseBehaviour, FallHouseTrigger>();
}

}  // namespace game
