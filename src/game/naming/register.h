/*
 * Declares the call that registers the naming types with the engine.
 */
#pragma once

#include "engine/scene/type.h"

namespace game {

void RegisterNamingTypes(engine::TypeRegistry& types);

}  // namespace game
