#pragma once

#include "engine/render/image_effect.h"

namespace game {

/// Disturbs a camera's picture while it is enabled.
class GlitchImageEffect final : public engine::ImageEffect {
 public:
  // TODO: draw it, and run "TimeLineInitial" when disabled
  static void Describe(engine::Type<GlitchImageEffect>& type) {
    type.Field("interference", &GlitchImageEffect::interference)
        .Field("noise", &GlitchImageEffect::noise)
        .Field("scanLine", &GlitchImageEffect::scanLine)
        .Field("colored", &GlitchImageEffect::colored);
  }

  float interference = 0;
  float noise = 0;
  float scanLine = 0;
  float colored = 0;
};

}  // namespace game
