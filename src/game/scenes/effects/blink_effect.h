#pragma once

#include "engine/render/image_effect.h"

namespace game {

/// Closes and opens a pair of eyelids over the picture.
class BlinkEffect final : public engine::ImageEffect {
 public:
  // TODO: body
  void Blink(engine::Callback<> /*onComplete*/, engine::Callback<> /*onFadeInComplete*/) {}
};

}  // namespace game
