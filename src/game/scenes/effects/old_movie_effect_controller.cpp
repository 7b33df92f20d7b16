/*
 * Lays an old-film look over the picture. OnFrame keeps the two amounts in range and draws a new
 * random value, and OnImage copies the settings to a material that it builds on first use. The
 * material is dropped when the component is disabled, so OnImage must be able to build it again.
 */
#include "game/scenes/effects/old_movie_effect_controller.h"

#include <algorithm>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace game {

void OldMovieEffectController::Describe(engine::Type<OldMovieEffectController>& type) {
  type.Field("oldFilmShader", &OldMovieEffectController::oldFilmShader)
      .Field("oldFilmEffectAmount", &OldMovieEffectController::oldFilmEffectAmount)
      .Field("sepiaColor", &OldMovieEffectController::sepiaColor)
      .Field("vignetteTexture", &OldMovieEffectController::vignetteTexture)
      .Field("vignetteAmount", &OldMovieEffectController::vignetteAmount)
      .Field("scratchesTexture", &OldMovieEffectController::scratchesTexture)
      .Field("scratchesXSpeed", &OldMovieEffectController::scratchesXSpeed)
      .Field("scratchesYSpeed", &OldMovieEffectController::scratchesYSpeed)
      .Field("dustTexture", &OldMovieEffectController::dustTexture)
      .Field("dustXSpeed", &OldMovieEffectController::dustXSpeed)
      .Field("dustYSpeed", &OldMovieEffectController::dustYSpeed);
}

OldMovieEffectController::OldMovieEffectController() = default;
OldMovieEffectController::~OldMovieEffectController() = default;

void OldMovieEffectController::OnFrame() {
  // Content or other code may set these public fields to anything; both are brought back into 0..1
  // here, before they reach the shader.
  vignetteAmount = std::clamp(vignetteAmount, 0.0f, 1.0f);
  oldFilmEffectAmount = std::clamp(oldFilmEffectAmount, 0.0f, 1.0f);
  // Drawn once a frame, and passed on only when there is a dust texture.
  randomValue = engine::RandomFloat(-1, 1);
}

const engine::Material* OldMovieEffectController::OnImage() {
  // Without a shader there is nothing to build a material from, so no material is returned.
  if (!oldFilmShader) return nullptr;
  // The shader is read only here. Replacing it while the material exists has no effect until the
  // component has been disabled and enabled again.
  if (!curMaterial) curMaterial = std::make_unique<engine::Material>(oldFilmShader.Get());
  engine::Material& material = *curMaterial;
  material.SetColor("_SepiaColor", sepiaColor);
  material.SetFloat("_VignetteAmount", vignetteAmount);
  material.SetFloat("_EffectAmount", oldFilmEffectAmount);
  // A missing texture leaves the material's slot as it was, so clearing the field later does not
  // remove a texture already set.
  if (vignetteTexture) material.SetTexture("_VignetteTex", vignetteTexture.Get());
  if (scratchesTexture) {
    material.SetTexture("_ScratchesTex", scratchesTexture.Get());
    material.SetFloat("_ScratchesXSpeed", scratchesXSpeed);
    material.SetFloat("_ScratchesYSpeed", scratchesYSpeed);
  }
  if (dustTexture) {
    material.SetTexture("_DustTex", dustTexture.Get());
    material.SetFloat("_DustXSpeed", dustXSpeed);
    material.SetFloat("_DustYSpeed", dustYSpeed);
    material.SetFloat("_RandomValue", randomValue);
  }
  return &material;
}

}  // namespace game
