#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/framework/register.h"
#include "support/world_fixture.h"

namespace testing_support {

/// A bare world that knows the framework's components. Objects are spawned from JSON like a scene's.
class FrameworkTest : public WorldTest {
 protected:
  FrameworkTest() : FrameworkTest(std::string()) {}
  explicit FrameworkTest(const std::string& content_folder) : WorldTest(content_folder) {
    game::RegisterFrameworkTypes(world.types);
  }

  /// An object with components of these types and no fields.
  static engine::SceneObject& SpawnWith(const std::string& name, std::initializer_list<std::string_view> types) {
    std::string components;
    for (const std::string_view type : types) {
      components += (components.empty() ? "" : ",") + fmt::format(R"({{"type": "{}"}})", type);
    }
    return Spawn(fmt::format(R"({{"name": "{}", "components": [{}]}})", name, components));
  }
};

}  // namespace testing_support
