/*
 * Declares the call that adds the scene types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterScenesTypes(engine::TypeRegistry& types);

}  // namespace game
