/*
 * Plays a scan-line glitch as a swell and a mirrored fall. StartGlitch sets the status to 1,
 * OnFrame counts the clock up to TotalEffectTime and then back down to 0, and OnImage shapes the
 * resulting jitter for the shader. The other distortions are passed on whatever the status is.
 */
#include "game/scenes/effects/glitch_effect.h"

#include <algorithm>

#include "engine/render/shader.h"

namespace game {

void GlitchEffect::Describe(engine::Type<GlitchEffect>& type) {
  type.Field("scanLineJitter", &GlitchEffect::_scanLineJitter)
      .Field("verticalJump", &GlitchEffect::_verticalJump)
      .Field("horizontalShake", &GlitchEffect::_horizontalShake)
      .Field("colorDrift", &GlitchEffect::_colorDrift)
      .Field("_shader", &GlitchEffect::_shader)
      .Field("TotalEffectTime", &GlitchEffect::TotalEffectTime)
      .Field("EffectPlayingStatus", &GlitchEffect::EffectPlayingStatus);
}

GlitchEffect::GlitchEffect() = default;
GlitchEffect::~GlitchEffect() = default;

void GlitchEffect::StartGlitch(engine::Callback<> GlitchCompleteCallBack) {
  EffectPlayingStatus = 1;
  CurrentEffectTime = 0;
  m_CallBack = std::move(GlitchCompleteCallBack);
}

void GlitchEffect::OnFrame() {
  // The clock may overshoot at the turn, so the ratio is held within 0..1. A total of 0 or less
  // counts as full strength and avoids the division.
  const float ratio = TotalEffectTime > 0 ? std::clamp(CurrentEffectTime / TotalEffectTime, 0.0f, 1.0f) : 1.0f;
  if (EffectPlayingStatus == 1) {
    _scanLineJitter = ratio;
    CurrentEffectTime += engine::DeltaTime();
    if (CurrentEffectTime >= TotalEffectTime) EffectPlayingStatus = 2;
  } else if (EffectPlayingStatus == 2) {
    _scanLineJitter = ratio;
    // The same clock runs backwards, so with the default of 2 seconds the whole effect takes about
    // 4.
    CurrentEffectTime -= engine::DeltaTime();
    if (CurrentEffectTime <= 0) {
      EffectPlayingStatus = 0;
      _scanLineJitter = 0;
      // Emptied before the call, so a callback that starts another glitch keeps its new callback.
      const engine::Callback<> done = std::exchange(m_CallBack, nullptr);
      done();
    }
  }
}

const engine::Material* GlitchEffect::OnImage() {
  if (!_shader) _shader = engine::Shader::Find("Hidden/AnalogGlitch");
  if (!_material) _material = std::make_unique<engine::Material>(_shader.Get());
  // Summed frame by frame, so changing the jump strength alters the speed without making the phase
  // leap.
  _verticalJumpTime += engine::DeltaTime() * _verticalJump * 11.3f;
  if (EffectPlayingStatus != 0) {
    const float jitter = _scanLineJitter;
    // The cube keeps weak jitter subtle: 0.5 gives about 0.008 and 0.4, while 1 gives 0.052 and 0.
    _material->SetVector("_ScanLineJitter",
                         {jitter * jitter * jitter * 0.05f + 0.002f, std::clamp(1 - jitter * 1.2f, 0.0f, 1.0f), 0, 0});
  }
  _material->SetVector("_VerticalJump", {_verticalJump, _verticalJumpTime, 0, 0});
  _material->SetFloat("_HorizontalShake", _horizontalShake * 0.2f);
  _material->SetVector("_ColorDrift", {_colorDrift * 0.04f, engine::Time().since_scene_load * 606.11f, 0, 0});
  return _material.get();
}

}  // namespace game
