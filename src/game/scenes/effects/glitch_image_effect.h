#pragma once

#include <memory>

#include "engine/render/image_effect.h"
#include "engine/render/texture.h"

namespace game {

/// Noise and scan lines over a camera's picture while it is enabled. Switching it off tells the timelines, through
/// "TimeLineInitial", that the picture is clear again.
class GlitchImageEffect final : public engine::ImageEffect {
 public:
  enum class GlitchType { Type1, Type2 };

  static void Describe(engine::Type<GlitchImageEffect>& type);
  GlitchImageEffect();
  ~GlitchImageEffect() override;
  void OnWake() override;
  void OnDisable() override;
  void OnDestroy() override;
  const engine::Material* OnImage() override;

  GlitchType type = GlitchType::Type1;
  float blend = 1;
  float frequency = 1;
  float interference = 130;
  float noise = 0.15f;
  float scanLine = 1;
  float colored = 0.25f;
  /// The grain, from the built-in resources.
  engine::Ref<engine::Texture> noiseTex;

 private:
  std::unique_ptr<engine::Material> mtrl;
};

}  // namespace game
