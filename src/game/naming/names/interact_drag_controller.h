#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// One name flag.
class InteractDragController final : public engine::Component {
 public:
  // TODO: bodies
  std::string GetName() const { return {}; }
  void SetFlag(bool flag) { Flagged = flag; }

  bool Flagged = false;
};

}  // namespace game
