/*
 * Declares the single entry point that registers the story scenes' types.
 */
#pragma once

#include "engine/scene/type.h"

namespace game {

void RegisterStoryScenesTypes(engine::TypeRegistry& types);

}  // namespace game
