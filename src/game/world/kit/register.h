/*
 * Declares the call that adds the kit's components to a registry.
 */
#pragma once

#include "engine/scene/type.h"

namespace game {

void RegisterKitTypes(engine::TypeRegistry& types);

}  // namespace game
