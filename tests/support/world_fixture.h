#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/journal.h"
#include "engine/scene/world.h"

namespace testing_support {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// A folder that is removed with all its content.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  /// Writes a file below the folder and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const;

  const std::string path;
};

// These act on whichever world is running.
void RunFrames(int count = 1);
void RunSeconds(double seconds);
/// Runs frames until the condition holds; false when it does not within the time.
bool RunUntil(const std::function<bool()>& condition, double most_seconds = 30);
/// Puts the objects of a JSON text (one object or a list of them) in the scene, and returns the first.
engine::SceneObject& Spawn(std::string_view json);
/// How many recent log lines contain the text.
int Logged(std::string_view text);
/// The folder of the built game, which holds "content" and "test-content".
std::string BuildFolder();

/// A bare world whose content and player's files are in a scratch folder. A test registers the types and installs the
/// modules it needs. Content faults fail the test unless it sets `expect_faults`.
class WorldTest : public testing::Test {
 protected:
  WorldTest() : WorldTest(std::string()) {}
  /// With a built content folder in place of the empty one.
  explicit WorldTest(const std::string& content_folder);
  void TearDown() override;

  /// Writes a file of the scratch content, such as "Resources/Templates/Lamp.template".
  void WriteContent(const std::string& name, std::string_view bytes) const;
  /// Writes a scene with this JSON list of objects and appends it to the build list.
  void AddScene(const std::string& name, std::string_view objects) const;

  ScratchFolder scratch;
  engine::World world;
  bool expect_faults = false;
};

}  // namespace testing_support
