#include "engine/ui/graphic.h"

namespace engine {

// TODO: drawn inside its Frame.
void Graphic::Describe(Type<Graphic>&) {}
void Graphic::FadeTint(Color tint, float) { tint_to_ = tint; }
Color Graphic::Tint() const { return tint_to_; }
void Graphic::OnWake() {}
void Graphic::OnEnable() {}
void Graphic::OnDisable() {}

}  // namespace engine
