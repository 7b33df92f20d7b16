/*
 * Declares the call that makes the video component known to a type registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterVideoTypes(TypeRegistry& types);

}  // namespace engine
