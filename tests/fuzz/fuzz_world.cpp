#include "fuzz_world.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

/// In memory where that can be had: every write of the game is flushed to the disk, which would be most of the time.
struct ScratchFolder {
  ScratchFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = base / "quietorium-fuzz-XXXXXX";
    path = mkdtemp(pattern.data());
    fs::create_directories(path + "/data");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

engine::World& TheWorld() {
  static const ScratchFolder scratch;
  static engine::World world(
      {.content_folder = scratch.path + "/content", .persistent_folder = scratch.path + "/data"});
  return world;
}

void WritePlayerFile(const std::string& name, std::string_view bytes) {
  std::ofstream(TheWorld().options.persistent_folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

void RemovePlayerFile(const std::string& name) {
  std::error_code ignored;
  fs::remove(TheWorld().options.persistent_folder + "/" + name, ignored);
}

void Broken(std::string_view what) {
  std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
