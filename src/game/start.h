#pragma once

#include <string>

namespace game {

/// Creates the persistent managers without the front end, opens the scene bundles and loads the scene; with an empty
/// name it loads none. False when there is no such scene.
bool StartAtScene(const std::string& name);

}  // namespace game
