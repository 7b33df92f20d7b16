#include "game/world/actors/actor.h"

namespace game {

// TODO: the story actors.
void Actor::Describe(engine::Type<Actor>&) {}
void Actor::OnEnable() {}
void Actor::OnStart() {}
void Actor::OnFrame() {}
void Actor::OnDestroy() {}
bool Actor::IsConnectedWithPlayer() const { return false; }
void Actor::SetHighLight(bool) {}
void Actor::SetFlag(bool flag, int index) { KeyIndex = flag ? index : -1; }

// TODO: the actor's name and hover, for the name panel.
std::string Actor::GetNameString() const { return "Undefined"; }
void Actor::SetHover(bool) {}

}  // namespace game
