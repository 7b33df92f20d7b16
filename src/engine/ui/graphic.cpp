/*
 * Holds what drawn UI components share: access to the Frame, which is looked up or added on first
 * use and then cached, and a colour multiplied by a tint that fades over time.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/frame.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("takes_hits", &Graphic::takes_hits).Method("SetAlpha", &Graphic::SetAlpha);
}

Frame& Graphic::frame() const {
  if (!frame_) frame_ = &object().GetOrAdd<Frame>();
  return *frame_;
}

void Graphic::FadeTint(Color tint, float seconds) {
  // Read before the fields below change, so that a fade begun halfway through another goes on from
  // the colour now showing.
  tint_from_ = Tint();
  tint_to_ = tint;
  tint_start_ = Time().unscaled_now;
  tint_seconds_ = seconds;
}

Color Graphic::Tint() const {
  if (tint_seconds_ <= 0) return tint_to_;
  const float done = Fraction(Time().unscaled_now - tint_start_, tint_seconds_);
  return Lerp(tint_from_, tint_to_, done);
}

Color Graphic::Shown(float alpha) const {
  Color shown = color * Tint();
  shown.a *= alpha;
  return shown;
}

void Graphic::OnWake() { frame(); }

void Graphic::OnEnable() {}

void Graphic::OnDisable() {}

}  // namespace engine
