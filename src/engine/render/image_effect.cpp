/*
 * Exposes the effect's material by name, its one described field.
 */
#include "engine/render/image_effect.h"

namespace engine {

void ImageEffect::Describe(Type<ImageEffect>& type) { type.Field("effect_material", &ImageEffect::effect_material); }

}  // namespace engine
