#pragma once

#include "engine/scene/type.h"

namespace game {

/// The special answer panels of the DLC levels.
void RegisterSpecialAnswerTypes(engine::TypeRegistry& types);

}  // namespace game
