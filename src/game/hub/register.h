/*
 * Declares the single call that registers the hub's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterHubTypes(engine::TypeRegistry& types);

}  // namespace game
