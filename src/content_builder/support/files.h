#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content_builder {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string ReadFile(const fs::path& path);

/// Creates the folders above the file and replaces it in one step, so that no reader ever sees half of it.
void WriteFile(const fs::path& path, std::string_view bytes);

/// The files at any depth, sorted and relative to the folder; none when there is no such folder.
std::vector<fs::path> FilesBelow(const fs::path& folder);

/// Whether a path can only name something inside the folder that it is joined to.
bool StaysInside(const fs::path& path);

/// A digest in hexadecimal digits.
std::string Hash(std::string_view bytes);

/// A private folder for the files that other programs read and write, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string File(std::string_view name) const { return path_ / name; }

 private:
  fs::path path_;
};

}  // namespace content_builder
