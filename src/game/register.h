#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace game
