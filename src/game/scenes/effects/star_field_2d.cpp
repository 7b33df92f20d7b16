#include "game/scenes/effects/star_field_2d.h"

namespace game {

// TODO: the star field and its link lines.
void StarField2D::Describe(engine::Type<StarField2D>&) {}
void StarField2D::CreateDynamicLines(engine::SceneObject*) {}
void StarField2D::DestroyDynamicLines() {}

}  // namespace game
