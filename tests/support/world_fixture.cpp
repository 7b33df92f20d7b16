/*
 * Runs a world frame by frame in a temporary folder, so that tests leave no files behind. The
 * fixture points the world at that folder, the free functions drive whichever world is current,
 * and TearDown reads the journal for faults. Time here is counted in fixed frames, not by the
 * clock.
 */
#include "support/world_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/scene/object_store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scenes.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::string NewScratchPath() {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
  std::string pattern = fs::temp_directory_path() / "quietorium-test-XXXXXX";
  return mkdtemp(pattern.data());
}

}  // namespace

ScratchFolder::ScratchFolder() : path(NewScratchPath()) {}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path, ignored);
}

std::string ScratchFolder::Write(const std::string& name, std::string_view bytes) const {
  const fs::path file = fs::path(path) / name;
  fs::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the caller gets the path.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine::World::Current().RunFrame(kFrameSeconds);
}

// Rounds to the nearest frame, as the division may land just under a whole number: 0.5 s is 30
// frames, and 0.005 s is none.
void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

// The condition is tested before the time limit, so one that already holds runs no frame, and a
// limit of 0 still allows one frame.
bool RunUntil(const std::function<bool()>& condition, double most_seconds) {
  for (double waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited > most_seconds) return false;
    RunFrames();
  }
  return true;
}

engine::SceneObject& Spawn(std::string_view json) {
  std::string error;
  const std::optional<engine::Value> value = engine::ParseJson(json, &error);
  if (!value) throw std::invalid_argument(error);
  const auto tops =
      engine::SceneBuilder::Build(value->IsList() ? value->AsList() : engine::Value::List{*value}, "test");
  engine::World::Current().objects().Place(tops);
  return *tops.at(0);
}

int Logged(std::string_view text) { return engine::World::Current().journal().Count(text); }

// Goes up two levels from the running executable: /b/tests/run gives /b. This relies on Linux's
// /proc.
std::string BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// `scratch` is declared before `world`, so its path is ready here and the folder outlives the
// world. Player's files go to the scratch folder even when a content folder is given.
WorldTest::WorldTest(const std::string& content_folder)
    : world({.content_folder = content_folder.empty() ? scratch.path + "/content" : content_folder,
             .persistent_folder = scratch.path + "/data/Quietorium"}) {}

void WorldTest::TearDown() {
  if (expect_faults) return;
  EXPECT_THAT(world.journal().Faults(), testing::IsEmpty());
}

void WorldTest::WriteContent(const std::string& name, std::string_view bytes) const {
  scratch.Write("content/" + name, bytes);
}

void WorldTest::AddScene(const std::string& name, std::string_view objects) const {
  WriteContent("Resources/Scenes/" + name + ".scene", fmt::format("{{\"objects\": {}}}", objects));
  engine::Scenes().build_list.push_back(name);
}

}  // namespace testing_support
