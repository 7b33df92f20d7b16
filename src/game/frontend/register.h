/*
 * Declares the one call that registers the front end's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterFrontendTypes(engine::TypeRegistry& types);

}  // namespace game
