#pragma once

#include <optional>
#include <string>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

/// `{.seconds = 2, .ease = Ease::Linear, .on_complete_method = "OnArrive"}`.
struct TweenOptions {
  float seconds = 1;
  Ease ease = Ease::OutQuad;
  /// Positions and angles are relative to the parent.
  bool local = false;
  bool unscaled_time = false;
  Callback<> on_complete;
  /// Called by name on the components of the tweened object.
  std::string on_complete_method;
};

/// The axes that a move changes; it leaves the others alone.
struct TweenAxes {
  std::optional<float> x, y, z;
};

/// Changes that run by themselves over time. A tween replaces a running one of the same kind (move, turn, tint) on its
/// object, rests while the object is inactive and ends with it. It completes in a later phase of the frame, even with
/// 0 seconds; one that is stopped or replaced never does. Every function bears a null object.
class Tween {
 public:
  static void MoveTo(SceneObject* object, Vec3 position, TweenOptions options);
  static void MoveAxesTo(SceneObject* object, TweenAxes position, TweenOptions options);
  /// By the shortest way.
  static void RotateTo(SceneObject* object, Vec3 euler, TweenOptions options);
  /// These two change the field "color" of the components on the object and below it.
  static void ColorTo(SceneObject* object, Color color, TweenOptions options);
  static void FadeTo(SceneObject* object, float alpha, TweenOptions options);

  static void Stop(const SceneObject* object);

  /// Moves all tweens on by this frame's time.
  static void AdvanceAll();
};

}  // namespace engine
