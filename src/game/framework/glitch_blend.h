#pragma once

#include "engine/scene/component.h"

namespace game {

class GlitchImageEffect;

/// A component that blends the four values of a camera's glitch effect to its end values over a set time.
class GlitchBlend : public engine::Component {
 public:
  static void Describe(engine::Type<GlitchBlend>& type);

  float EndInterference = 0;
  float EndNoise = 0;
  float EndScanLine = 0;
  float EndColored = 0;
  float TotalGlitchTime = 0;
  float CurrentGlithTime = 0;
  bool IsGlitchTime = false;
  engine::Ref<GlitchImageEffect> gif;

 protected:
  /// Enables the effect on `camera`, if there is one, and blends from its present values.
  void StartBlend(const engine::SceneObject* camera);
  /// One frame of a running blend. True when it has just ended.
  bool AdvanceBlend();

 private:
  float start_interference_ = 0;
  float start_noise_ = 0;
  float start_scan_line_ = 0;
  float start_colored_ = 0;
};

/// The glitch of a level's UI camera.
class UICameraEffect final : public GlitchBlend {
 public:
  void OnStart() override;
  void OnFrame() override;
  void StartGlitchEffect();
};

/// The value at `elapsed` of `total` on the way from `from` to `to`. It is not limited, and is `to` when `total` is 0.
constexpr float BlendOverTime(float from, float to, float elapsed, float total) {
  return total == 0 ? to : from + (to - from) * elapsed / total;
}

}  // namespace game
