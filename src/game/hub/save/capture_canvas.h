#pragma once

#include "engine/scene/component.h"

namespace game {

/// Saves a picture of its canvas for the hub.
class CaptureCanvas final : public engine::Component {
 public:
  // TODO: body
  void TakeScreenShot() {}
};

}  // namespace game
