#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// The developer's way between the small scenes that show the side tools: a button names the scene to open.
class SideSceneMenu final : public engine::Component {
 public:
  static void Describe(engine::Type<SideSceneMenu>& type);
  void Open(const std::string& scene);
};

}  // namespace game
