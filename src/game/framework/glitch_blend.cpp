/*
 * Fades a camera's glitch effect from the values it has at the start towards the configured end
 * values, then disables it. StartBlend records the start values and sets the clock to 0;
 * AdvanceBlend computes from those records, so the steps do not build on each other. AdvanceBlend
 * leaves the clock alone: the caller adds the frame time itself, as UICameraEffect::OnFrame does.
 */
#include "game/framework/glitch_blend.h"

#include "game/scenes/effects/glitch_image_effect.h"

namespace game {

void GlitchBlend::Describe(engine::Type<GlitchBlend>& type) {
  type.Field("EndInterference", &GlitchBlend::EndInterference)
      .Field("EndNoise", &GlitchBlend::EndNoise)
      .Field("EndScanLine", &GlitchBlend::EndScanLine)
      .Field("EndColored", &GlitchBlend::EndColored)
      .Field("TotalGlitchTime", &GlitchBlend::TotalGlitchTime)
      .Field("CurrentGlithTime", &GlitchBlend::CurrentGlithTime)
      .Field("IsGlitchTime", &GlitchBlend::IsGlitchTime);
}

void GlitchBlend::StartBlend(const engine::SceneObject* camera) {
  CurrentGlithTime = 0;
  IsGlitchTime = true;
  gif = camera ? camera->Get<GlitchImageEffect>() : nullptr;
  if (!gif) return;
  gif->SetEnabled(true);
  start_interference_ = gif->interference;
  start_noise_ = gif->noise;
  start_scan_line_ = gif->scanLine;
  start_colored_ = gif->colored;
}

bool GlitchBlend::AdvanceBlend() {
  if (gif) {
    gif->interference = BlendOverTime(start_interference_, EndInterference, CurrentGlithTime, TotalGlitchTime);
    gif->noise = BlendOverTime(start_noise_, EndNoise, CurrentGlithTime, TotalGlitchTime);
    gif->scanLine = BlendOverTime(start_scan_line_, EndScanLine, CurrentGlithTime, TotalGlitchTime);
    gif->colored = BlendOverTime(start_colored_, EndColored, CurrentGlithTime, TotalGlitchTime);
  }
  // Tested after the values are written, so the last frame can lie past the end: from 0 to 1 over
  // 2, an elapsed 2.1 writes 1.05 before the effect goes off.
  const bool ended = TotalGlitchTime <= CurrentGlithTime;
  if (ended) {
    IsGlitchTime = false;
    if (gif) gif->SetEnabled(false);
  }
  return ended;
}

void UICameraEffect::OnStart() { gif = Get<GlitchImageEffect>(); }

void UICameraEffect::StartGlitchEffect() { StartBlend(&object()); }

void UICameraEffect::OnFrame() {
  if (!IsGlitchTime) return;
  AdvanceBlend();
  CurrentGlithTime += engine::DeltaTime();
}

}  // namespace game
