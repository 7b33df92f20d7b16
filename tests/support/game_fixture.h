#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "support/world_fixture.h"

namespace testing_support {

/// The whole game, headless, on the built content and an empty data folder. Content faults fail the test unless it sets
/// `expect_faults`.
class GameTest : public testing::Test {
 protected:
  /// Quits the running game, if any, and starts one with no objects at all. `options` are added to the command line.
  void LaunchBare(const std::vector<std::string>& options = {});
  /// The same with the persistent managers, and then the scene when one is named.
  void Launch(const std::string& scene = {}, const std::vector<std::string>& options = {});
  void Quit();
  /// Plays script steps on the running game; false when one fails.
  [[nodiscard]] bool Play(std::string_view steps);

  /// A file of the persistent data folder.
  std::string DataFile(const std::string& name) const { return scratch.path + "/data/Quietorium/" + name; }
  void WriteDataFile(const std::string& name, std::string_view bytes) const;
  void TearDown() override { Quit(); }

  ScratchFolder scratch;
  std::optional<app::Runtime> runtime;
  bool expect_faults = false;
};

}  // namespace testing_support
