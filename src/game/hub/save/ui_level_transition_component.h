#pragma once

#include "engine/scene/component.h"

namespace game {

/// Records a level's end in the hub's save.
class UILevelTransitionComponent final : public engine::Component {
 public:
  // TODO: bodies
  void SaveScene() {}
  void finishScene() {}
};

}  // namespace game
