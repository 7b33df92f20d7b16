#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {

namespace {

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  const int descriptor;
};

/// Writes all the bytes and flushes them to the disk. Errors are left in errno.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return fsync(descriptor) == 0;
}

/// So that the rename itself survives a power cut.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  const OpenFile opened(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
  if (opened.descriptor >= 0) fsync(opened.descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  if (file.descriptor < 0) return std::nullopt;
  std::string bytes;
  for (char block[1 << 16];;) {
    const ssize_t count = read(file.descriptor, block, sizeof block);
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) return std::nullopt;
    bytes.append(block, std::max<ssize_t>(count, 0));
  }
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  // One name for the temporary file, so that one left by a crash is simply written over next time.
  const std::string temporary = path + ".tmp";
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  bool written = descriptor >= 0 && WriteAll(descriptor, bytes);
  int error = errno;
  if (descriptor >= 0 && close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolderOf(path);
    return true;
  }
  if (written) error = errno;
  if (descriptor >= 0) unlink(temporary.c_str());
  LogError("Cannot write {}: {}", path, std::strerror(error));
  return false;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool CreateFolders(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  return FolderExists(path);
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

bool StaysInsideFolder(std::string_view name) {
  if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
  return std::ranges::count(Split(ReplaceAll(name, "\\", "/"), '/'), "..") == 0;
}

}  // namespace engine
