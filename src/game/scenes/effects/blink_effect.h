#pragma once

#include <memory>

#include "engine/animation/curve.h"
#include "engine/render/image_effect.h"

namespace game {

/// Closes and opens a pair of eyelids over the picture.
class BlinkEffect final : public engine::ImageEffect {
 public:
  enum class State { FadingIn, FadingOut, WaitingForFadeOut, Idle };

  static void Describe(engine::Type<BlinkEffect>& type);
  BlinkEffect();
  ~BlinkEffect() override;
  void OnWake() override;
  void OnFrame() override;
  const engine::Material* OnImage() override;

  /// One blink: `onFadeInComplete` runs when the eyes are shut, `onComplete` when they are open again.
  void Blink(engine::Callback<> onComplete, engine::Callback<> onFadeInComplete);
  /// Closes only, and stays closed.
  void FadeIn(engine::Callback<> onComplete);
  /// Opens only, from closed.
  void FadeOut(engine::Callback<> onComplete);

  engine::Ref<engine::Shader> standard, curved;
  float smoothness = 0.96f;
  float curvature = 1;
  /// 0 open, 1 shut.
  float time = 0;
  float fadeOutDelay = 0;
  float fadeInTime = 1;
  float fadeOutTime = 1;
  engine::Curve fadeInCurve;
  engine::Curve fadeOutCurve;
  float localTime = 0;
  State state = State::Idle;
  bool inAndOut = true;

 private:
  std::unique_ptr<engine::Material> material;
  std::unique_ptr<engine::Material> materialCurved;
  engine::Callback<> onFadeInComplete;
  engine::Callback<> onFadeOutComplete;
};

}  // namespace game
