#pragma once

#include "engine/render/image_effect.h"

namespace game {

/// A scan-line jitter that swells and dies away.
class GlitchEffect final : public engine::ImageEffect {
 public:
  // TODO: body
  void StartGlitch(engine::Callback<> on_complete) { engine::Post(std::move(on_complete)); }
};

}  // namespace game
