/*
 * Declares the old-film effect, whose public fields hold the look and whose private material is a
 * cache that can be rebuilt from them.
 */
#pragma once

#include <memory>

#include "engine/render/image_effect.h"

namespace engine {
// Forward declarations are enough here because the fields hold these types through Ref; the source
// file includes the full headers.
class Shader;
class Texture;
}  // namespace engine

namespace game {

/// An old film over a camera's picture: sepia, vignette, scratches and dust.
class OldMovieEffectController final : public engine::ImageEffect {
 public:
  static void Describe(engine::Type<OldMovieEffectController>& type);
  OldMovieEffectController();
  ~OldMovieEffectController() override;
  void OnFrame() override;
  // Frees the material; the next OnImage makes a new one from oldFilmShader.
  void OnDisable() override { curMaterial.reset(); }
  const engine::Material* OnImage() override;

  engine::Ref<engine::Shader> oldFilmShader;
  // Held within 0..1 by OnFrame, as is vignetteAmount.
  float oldFilmEffectAmount = 1;
  engine::Color sepiaColor = engine::kWhite;
  engine::Ref<engine::Texture> vignetteTexture;
  float vignetteAmount = 1;
  engine::Ref<engine::Texture> scratchesTexture;
  float scratchesXSpeed = 0, scratchesYSpeed = 0;
  engine::Ref<engine::Texture> dustTexture;
  float dustXSpeed = 0, dustYSpeed = 0;
  float randomValue = 0;

 private:
  std::unique_ptr<engine::Material> curMaterial;
};

}  // namespace game
