/*
 * Declares the call that adds the card components to a registry.
 */
#pragma once

#include "engine/scene/type.h"

namespace game {

void RegisterCardTypes(engine::TypeRegistry& types);

}  // namespace game
