/*
 * Declares the one call that registers the timeline types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterTimelineTypes(engine::TypeRegistry& types);

}  // namespace game
