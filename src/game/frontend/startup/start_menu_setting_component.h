#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Runs the start-up scene.
class StartMenuSettingComponent final : public engine::Component {
 public:
  // TODO: the start-up sequence
  /// Where a new game of a DLC begins.
  std::string StrDlcStartSceneName;
};

}  // namespace game
