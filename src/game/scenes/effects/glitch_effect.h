#pragma once

#include <memory>

#include "engine/render/image_effect.h"

namespace engine {
class Shader;
}

namespace game {

/// An analog glitch whose scan-line jitter swells from nothing to full and dies away again, then tells its caller.
class GlitchEffect final : public engine::ImageEffect {
 public:
  static void Describe(engine::Type<GlitchEffect>& type);
  GlitchEffect();
  ~GlitchEffect() override;
  void OnFrame() override;
  const engine::Material* OnImage() override;

  /// Restarts the swell from nothing; a callback given before is dropped.
  void StartGlitch(engine::Callback<> GlitchCompleteCallBack);

  float scanLineJitter() const { return _scanLineJitter; }
  float verticalJump() const { return _verticalJump; }
  float horizontalShake() const { return _horizontalShake; }
  float colorDrift() const { return _colorDrift; }

  // Content sets them under the names without the underscore.
  float _scanLineJitter = 0;
  float _verticalJump = 0;
  float _horizontalShake = 0;
  float _colorDrift = 0;
  engine::Ref<engine::Shader> _shader;
  float _verticalJumpTime = 0;
  /// 0 idle, 1 swelling, 2 dying away.
  int EffectPlayingStatus = 0;
  float CurrentEffectTime = 0;
  float TotalEffectTime = 2;

 private:
  std::unique_ptr<engine::Material> _material;
  engine::Callback<> m_CallBack;
};

}  // namespace game
