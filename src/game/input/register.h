/*
 * Declares the single call that registers the input types with the engine.
 */
#pragma once

#include "engine/scene/type.h"

namespace game {

void RegisterInputTypes(engine::TypeRegistry& types);

}  // namespace game
