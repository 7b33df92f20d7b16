#include "game/world/actors/actor.h"

namespace game {

// TODO: the story actors.
void Actor::SetFlag(bool flag, int index) { KeyIndex = flag ? index : -1; }

}  // namespace game
