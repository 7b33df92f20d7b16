#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks a scene whose sound values are looked over by hand; it does nothing.
class SoundGlobalValueCheck final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundGlobalValueCheck>& /*type*/) {}
};

}  // namespace game
