#pragma once

#include "engine/scene/component.h"

namespace game {

/// Opens the eyelid overlay.
class EyesOpenController final : public engine::Component {
 public:
  // TODO: body
  void OpenEyes() {}
};

}  // namespace game
