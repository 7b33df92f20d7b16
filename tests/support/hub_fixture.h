#pragma once

#include <string>

#include "engine/scene/type.h"
#include "game/hub/register.h"
#include "support/framework_fixture.h"

namespace testing_support {

/// A bare world that knows the framework's and the hub's components, with the hub save's path at hand.
class HubTest : public FrameworkTest {
 protected:
  HubTest() { game::RegisterHubTypes(world.types); }

  std::string DataFile(const std::string& name) const { return scratch.path + "/data/Quietorium/" + name; }
  std::string HubSavePath() const { return DataFile("playerInfo.data"); }
};

}  // namespace testing_support
