/*
 * Moves whole files between disk and byte strings, and supplies the path checks, digests and
 * temporary folders that go with them. Failed reads and writes are thrown, whereas the scratch
 * folder's destructor swallows its errors. WriteFile prepares its bytes beside the target and
 * renames them into place.
 */
#include "content_builder/support/files.h"

#include <fmt/format.h>
#include <md5.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace content_builder {

std::string ReadFile(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The thread id keeps threads that write the same path at once off each other's temporary file,
  // and staying in the same folder keeps the rename within one file system.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(temporary, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the stream's state before the
  // rename.
  file.close();
  if (!file) {
    fs::remove(temporary);
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(temporary, path);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

bool StaysInside(const fs::path& path) {
  const auto is_dots = [](const fs::path& part) { return part == ".." || part == "."; };
  // `a/b.txt` passes; `/a`, `a/../b`, `a/` and the empty path do not, the last two for want of a
  // file name.
  return path.is_relative() && path.has_filename() && std::none_of(path.begin(), path.end(), is_dots);
}

std::string Hash(std::string_view bytes) {
  char digest[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "quietorium-content-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace content_builder
