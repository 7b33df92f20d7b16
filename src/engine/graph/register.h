/*
 * Declares the one call that registers the built-in graph types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterGraphTypes(TypeRegistry& types);

}  // namespace engine
