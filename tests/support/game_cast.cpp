/*
 * Fills a level with numbered actors and matching name flags, tied together by one index.
 */
#include "support/game_cast.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/world/actors/actor.h"

namespace testing_support {

void SetCast(game::GameMgr& level, int count, bool name_flags) {
  // Empties the lists alone; objects made by an earlier call are not destroyed here.
  level.ActorList.clear();
  level.NameUIList.clear();
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& body = engine::CreateObject(fmt::format("Actor{}", i));
    if (name_flags) engine::CreateObject("NameFlag", &body);
    game::Actor& actor = body.Add<game::Actor>();
    actor.ActorIndex = i;
    level.ActorList.emplace_back(&actor);
    auto& flag = engine::CreateObject(fmt::format("Flag{}", i)).Add<game::InteractDragController>();
    // Key, place, actor index and list position all equal i, so any of them finds the same pair.
    flag.CurrentKey = flag.UIIndex = i;
    level.NameUIList.emplace_back(&flag);
  }
}

}  // namespace testing_support
