/*
 * Declares the one call that adds the screens' types to a registry.
 */
#pragma once

#include "engine/scene/type.h"

namespace game {

void RegisterScreensTypes(engine::TypeRegistry& types);

}  // namespace game
