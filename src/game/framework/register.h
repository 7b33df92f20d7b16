/*
 * Declares the call that adds the framework's types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace game
