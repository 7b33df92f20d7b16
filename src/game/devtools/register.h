/*
 * Declares the one call that adds the devtools component types to a registry.
 */
#pragma once

#include "engine/scene/type.h"

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& types);

}  // namespace game
