/*
 * Declares the save types' registration, with the registry only forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSaveTypes(engine::TypeRegistry& types);

}  // namespace game
