#include "game/start.h"

#include "engine/scene/scenes.h"

namespace game {

// TODO: create the persistent managers first.
bool StartAtScene(const std::string& name) { return name.empty() || engine::Scenes().Load(name); }

}  // namespace game
