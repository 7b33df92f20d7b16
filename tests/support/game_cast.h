#pragma once

#include "game/framework/game_mgr.h"

namespace testing_support {

/// Gives the level `count` actors named Actor0.. and a name flag for each (Flag0.., whose key and place are the
/// actor's index), in place of any it had. With `name_flags` each actor also carries the "NameFlag" child that shows
/// its given name.
void SetCast(game::GameMgr& level, int count, bool name_flags = true);

}  // namespace testing_support
