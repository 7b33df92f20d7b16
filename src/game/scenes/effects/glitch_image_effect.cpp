/*
 * Draws noise and scan lines through a material made once in OnWake and refilled from the public
 * fields on each OnImage. Without a shader or material the component switches itself off.
 * OnDisable then has a second job, which is to send an event to the timelines.
 */
#include "game/scenes/effects/glitch_image_effect.h"

#include "engine/render/shader.h"
#include "game/framework/events/ui_fallback.h"

namespace game {

void GlitchImageEffect::Describe(engine::Type<GlitchImageEffect>& type) {
  type.Field("blend", &GlitchImageEffect::blend)
      .Field("frequency", &GlitchImageEffect::frequency)
      .Field("interference", &GlitchImageEffect::interference)
      .Field("noise", &GlitchImageEffect::noise)
      .Field("scanLine", &GlitchImageEffect::scanLine)
      .Field("colored", &GlitchImageEffect::colored);
}

GlitchImageEffect::GlitchImageEffect() = default;
GlitchImageEffect::~GlitchImageEffect() = default;

void GlitchImageEffect::OnWake() {
  engine::Shader* shader = engine::Shader::Find("Hidden/GlitchImageEffect");
  // Leaves `mtrl` null, the case OnImage checks for.
  if (!shader) return SetEnabled(false);
  mtrl = std::make_unique<engine::Material>(shader);
  noiseTex = engine::Texture::Find("Shaders/GlitchNoiseTex");
}

const engine::Material* GlitchImageEffect::OnImage() {
  if (!mtrl || !mtrl->shader) {
    SetEnabled(false);
    return nullptr;
  }
  // Copied for every picture, so changes to the fields show at once.
  mtrl->SetFloat("_Blend", blend);
  mtrl->SetFloat("_Frequency", frequency);
  mtrl->SetFloat("_Interference", interference);
  mtrl->SetFloat("_Noise", noise);
  mtrl->SetFloat("_ScanLine", scanLine);
  mtrl->SetFloat("_Colored", colored);
  mtrl->SetTexture("_NoiseTex", noiseTex.Get());
  // The enum value is the shader's pass index: Type1 is pass 0 and Type2 is pass 1, so their order
  // must match the shader.
  mtrl->pass = static_cast<int>(type);
  return mtrl.get();
}

void GlitchImageEffect::OnDestroy() {
  mtrl.reset();
  noiseTex = nullptr;
}

void GlitchImageEffect::OnDisable() {
  // The event carries no data of its own, so an empty argument object is passed.
  const EventArgs empty;
  UIFallback::Instance().Running(UIFallback::kTimeLineInitial, &empty);
}

}  // namespace game
