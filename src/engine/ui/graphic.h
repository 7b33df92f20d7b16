#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Frame;

/// Something drawn in its object's Frame, which is added when missing.
class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  Frame& frame() const;
  void SetAlpha(float alpha) { color.a = alpha; }

  /// A second colour, multiplied in, by which a control shows its state. It changes over unscaled seconds.
  void FadeTint(Color tint, float seconds);
  Color Tint() const;

  /// Draws in the object's own space; `alpha` is that of the canvas groups above.
  virtual void Paint(DrawList& list, float alpha) = 0;
  /// Its colour as it shows now.
  Color Shown(float alpha) const;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  Color color;
  /// Whether the pointer stops here. Being transparent makes no difference.
  bool takes_hits = true;

 private:
  mutable Ref<Frame> frame_;
  Color tint_from_, tint_to_;
  double tint_start_ = 0;
  float tint_seconds_ = 0;
};

}  // namespace engine
