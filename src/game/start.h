#pragma once

#include <string>

namespace game {

/// Creates the persistent managers without the front end, opens the scene bundles and loads the scene; with an empty
/// name it loads none. False when there is no such scene. When a bundle that the first scene would have looked for is
/// missing, it loads nothing and the game ends with a word, as it does from the first scene.
bool StartAtScene(const std::string& name);

}  // namespace game
