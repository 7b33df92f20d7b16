#pragma once

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types);

/// The files that the game rewrites in its data folder, relative to it, with `*` for a part of a name: a run cut short
/// can have left a temporary file for these alone.
std::vector<std::string> WrittenFileNames();

}  // namespace game
