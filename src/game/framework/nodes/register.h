/*
 * Declares the one call that registers the graph's node types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game::nodes {

void RegisterNodeTypes(engine::TypeRegistry& types);

}  // namespace game::nodes
