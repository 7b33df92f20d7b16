/*
 * Declares how the app's own types enter a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {

void RegisterAppTypes(engine::TypeRegistry& types);

}  // namespace app
