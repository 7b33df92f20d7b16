#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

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

/// Writes all the bytes. Errors are left in errno; a write that takes nothing counts as a full disk.
bool WriteEvery(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

/// Writes all the bytes and flushes them to the disk. Errors are left in errno.
bool WriteAll(int descriptor, std::string_view bytes) {
  return WriteEvery(descriptor, bytes) && fsync(descriptor) == 0;
}

/// So that the rename itself survives a power cut.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  const OpenFile opened(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
  if (opened.descriptor >= 0) fsync(opened.descriptor);
}

constexpr std::string_view kTemporaryMark = "XXXXXX";
constexpr const char* kTemporarySuffix = ".tmp";

/// NAME.XXXXXX.tmp, as ReplaceFile makes them.
bool IsTemporaryName(std::string_view name) {
  const std::size_t tail = 1 + kTemporaryMark.size() + std::strlen(kTemporarySuffix);
  if (name.size() <= tail || !name.ends_with(kTemporarySuffix)) return false;
  const std::string_view mark = name.substr(name.size() - tail, tail - std::strlen(kTemporarySuffix));
  return mark[0] == '.' && std::ranges::all_of(mark.substr(1), [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// Whether a name matches a pattern in which each `*` stands for one or more characters.
bool MatchesName(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() != '*')
    return !name.empty() && name.front() == pattern.front() && MatchesName(pattern.substr(1), name.substr(1));
  for (std::size_t taken = 1; taken <= name.size(); ++taken) {
    if (MatchesName(pattern.substr(1), name.substr(taken))) return true;
  }
  return false;
}

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// A regular file of the same bytes as the other one, of a size that is quickly compared. The other file's bytes are
/// read once, into `bytes`, however many files are compared with it.
bool SameBytes(const std::string& path, const struct stat& status, const std::string& other_path,
               const struct stat& other, std::optional<std::string>& bytes) {
  if (!S_ISREG(status.st_mode) || !S_ISREG(other.st_mode) || status.st_size != other.st_size ||
      static_cast<std::uintmax_t>(status.st_size) > kMostPlayerFileBytes) {
    return false;
  }
  if (!bytes) bytes = ReadPlayerFile(other_path).value_or("");
  return ReadPlayerFile(path) == bytes;
}

/// Made afresh: whatever stands at the name makes the open fail rather than be followed or written into.
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;

/// What the process's umask takes away from a new file's permissions, read without changing it.
mode_t CreationMask() {
  static const mode_t mask = [] {
    const std::string status = ReadFile("/proc/self/status").value_or("");
    const std::size_t at = status.find("Umask:");
    return at == status.npos ? mode_t{022} : static_cast<mode_t>(std::strtoul(status.c_str() + at + 6, nullptr, 8));
  }();
  return mask;
}

}  // namespace

namespace {

/// Reads the whole file within the bound; see StoredFile for what the states mean.
StoredFile ReadBounded(const std::string& path, std::size_t most_bytes) {
  StoredFile file;
  const OpenFile opened(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (opened.descriptor < 0) {
    const int error = errno;
    struct stat standing {};
    // Nothing at the name is a missing file; a link that leads nowhere, or a file that may not be opened, is not.
    if (lstat(path.c_str(), &standing) != 0) return file;
    file.state = StoredFile::State::Unreadable;
    if (S_ISLNK(standing.st_mode) && error == ENOENT) {
      LogWarning("Not read: {} is a link to a file that is not there", path);
    } else {
      LogWarning("Not read: {} cannot be opened: {}", path, std::strerror(error));
    }
    return file;
  }
  struct stat status {};
  if (fstat(opened.descriptor, &status) != 0) {
    file.state = StoredFile::State::Unreadable;
    return file;
  }
  if (!S_ISREG(status.st_mode)) {
    LogWarning("Not read: {} is no regular file", path);
    file.state = StoredFile::State::Unreadable;
    return file;
  }
  const auto too_large = [&] {
    LogWarning("Not read: {} is larger than {} MiB", path, most_bytes >> 20);
    file.bytes.clear();
    file.state = StoredFile::State::TooLarge;
    return file;
  };
  if (static_cast<std::uintmax_t>(status.st_size) > most_bytes) return too_large();
  file.bytes.reserve(status.st_size);
  // The size can change while the file is read, and files such as those of /proc tell none.
  for (char block[1 << 16];;) {
    const ssize_t count = read(opened.descriptor, block, sizeof block);
    if (count == 0) {
      file.state = StoredFile::State::Read;
      return file;
    }
    if (count < 0 && errno != EINTR) {
      LogWarning("Not read: {}: {}", path, std::strerror(errno));
      file.bytes.clear();
      file.state = StoredFile::State::Unreadable;
      return file;
    }
    file.bytes.append(block, std::max<ssize_t>(count, 0));
    if (file.bytes.size() > most_bytes) return too_large();
  }
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::size_t most_bytes) {
  StoredFile file = ReadBounded(path, most_bytes);
  if (file.state != StoredFile::State::Read) return std::nullopt;
  return std::move(file.bytes);
}

std::optional<std::string> ReadPlayerFile(const std::string& path) { return ReadFile(path, kMostPlayerFileBytes); }

StoredFile ReadStoredFile(const std::string& path) { return ReadBounded(path, kMostPlayerFileBytes); }

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  // A name of its own, so that another run, or anything else that stands beside the file, cannot write into it.
  std::string temporary = path + "." + std::string(kTemporaryMark) + kTemporarySuffix;
  const int descriptor = mkostemps(temporary.data(), std::strlen(kTemporarySuffix), O_CLOEXEC);
  bool written = descriptor >= 0 && fchmod(descriptor, 0666 & ~CreationMask()) == 0 && WriteAll(descriptor, bytes);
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

void RemoveLeftoverTemporaries(const std::string& folder, const std::vector<std::string>& names) {
  const std::size_t tail = 1 + kTemporaryMark.size() + std::strlen(kTemporarySuffix);
  for (const std::string& name : names) {
    const std::filesystem::path pattern(name);
    const std::string within = folder + "/" + pattern.parent_path().string();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(within, ignored)) {
      const std::string found = entry.path().filename();
      if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored) || !IsTemporaryName(found) ||
          !MatchesName(pattern.filename().string(), std::string_view(found).substr(0, found.size() - tail))) {
        continue;
      }
      const std::string relative = entry.path().lexically_relative(folder);
      if (unlink(entry.path().c_str()) == 0)
        LogInfo("Removed {}, left half-written when a run was cut short", relative);
    }
  }
}

std::optional<std::string> KeepDamagedFile(const std::string& path) {
  struct stat damaged {};
  if (lstat(path.c_str(), &damaged) != 0) {
    LogError("{} cannot be kept: {}", path, std::strerror(errno));
    return std::nullopt;
  }
  constexpr int kMostCopies = 1000;
  std::optional<std::string> damaged_bytes;
  for (int number = 1; number <= kMostCopies; ++number) {
    const std::string copy = number == 1 ? path + ".broken" : path + ".broken." + std::to_string(number);
    struct stat standing {};
    if (lstat(copy.c_str(), &standing) == 0) {
      // The same file kept again, as when a damaged file that stays at its name is read at every start.
      if (SameFile(standing, damaged) || SameBytes(copy, standing, path, damaged, damaged_bytes)) return copy;
      continue;
    }
    // A second name takes no room, so that a full disk still keeps it; it fails only where another name stands.
    if (link(path.c_str(), copy.c_str()) == 0) {
      SyncFolderOf(copy);
      return copy;
    }
    if (errno == EEXIST) continue;
    const int link_error = errno;
    // A file system without second names: the file itself moves, which takes no room either.
    int moved = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE);
    if (moved != 0 && errno == EEXIST) continue;
    if (moved != 0 && errno == EINVAL) moved = rename(path.c_str(), copy.c_str());
    if (moved == 0) {
      SyncFolderOf(copy);
      return copy;
    }
    LogError("{} cannot be kept as {}: {}; {}", path, copy, std::strerror(link_error), std::strerror(errno));
    return std::nullopt;
  }
  LogError("{} cannot be kept: {} copies of damaged files stand beside it", path, kMostCopies);
  return std::nullopt;
}

bool WrittenFile::Open(const std::string& path) {
  Close();
  failed_ = false;
  error_.clear();
  struct stat old {};
  const bool link = lstat(path.c_str(), &old) == 0 && S_ISLNK(old.st_mode);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    error_ = std::strerror(errno);
    return false;
  }
  // Should anything be put at the name again in between, the open fails rather than follow it.
  descriptor_ = open(path.c_str(), kNewFileFlags, 0666);
  if (descriptor_ < 0) {
    error_ = std::strerror(errno);
    return false;
  }
  if (link) LogWarning("{} was a link; a new file stands in its place, and what it led to is untouched", path);
  return true;
}

bool WrittenFile::OpenFreeName(const std::string& stem, std::string_view extension) {
  Close();
  failed_ = false;
  error_.clear();
  // Far more than the runs that start in one second, the one use of it.
  constexpr int kMostNumber = 1000;
  for (int number = 1;; ++number) {
    const std::string path =
        number == 1 ? stem + std::string(extension) : fmt::format("{}-{}{}", stem, number, extension);
    descriptor_ = open(path.c_str(), kNewFileFlags, 0666);
    if (descriptor_ >= 0) return true;
    if (errno != EEXIST || number == kMostNumber) {
      error_ = std::strerror(errno);
      return false;
    }
  }
}

void WrittenFile::Write(std::string_view bytes) {
  constexpr std::size_t kMostKept = 1 << 16;
  if (descriptor_ < 0 || failed_) return;
  kept_.append(bytes);
  if (kept_.size() >= kMostKept) Flush();
}

bool WrittenFile::Flush() {
  if (!failed_ && !WriteEvery(descriptor_, kept_)) {
    failed_ = true;
    error_ = std::strerror(errno);
  }
  kept_.clear();
  return !failed_;
}

void WrittenFile::Close() {
  if (descriptor_ < 0) return;
  Flush();
  close(descriptor_);
  descriptor_ = -1;
}

namespace {

/// What stands at a name, in the words of the log.
std::string_view KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "link";
  if (S_ISFIFO(mode)) return "FIFO";
  if (S_ISSOCK(mode)) return "socket";
  if (S_ISDIR(mode)) return "folder";
  return "device";
}

/// An exclusive lock on the whole file for as long as the descriptor stays open: `flock`, or, where the file system
/// does not give it (ENOLCK, EINVAL, EOPNOTSUPP, as on some network folders), a record lock of the open file, which a
/// second opening conflicts with even in the same process. 0 when held, EWOULDBLOCK when another holds it, else what
/// kept `flock` from it.
int LockExclusively(int descriptor) {
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return 0;
  if (errno == EWOULDBLOCK) return EWOULDBLOCK;
  const int error = errno;
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (fcntl(descriptor, F_OFD_SETLK, &whole) == 0) return 0;
  return errno == EAGAIN || errno == EACCES ? EWOULDBLOCK : error;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  if (!CreateFolders(folder)) return;
  // Deleting the lock file does not undo this one, which a second run would otherwise not see.
  folder_descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_descriptor_ < 0 || flock(folder_descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      state_ = State::HeldElsewhere;
      return;
    }
    notes_.push_back(fmt::format("The data folder itself cannot be locked ({}); only its {} holds a second run off",
                                 std::strerror(errno), kFileName));
    if (folder_descriptor_ >= 0) close(std::exchange(folder_descriptor_, -1));
  }
  const bool writable = access(folder.c_str(), W_OK) == 0;
  // Never removed: a second run could then lock a new file while the first still holds the old one.
  const std::string path = folder + "/" + std::string(kFileName);
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // A try starts over when another run changed the lock file in between, which cannot go on for ever.
  for (int tries = 0; tries < 10; ++tries) {
    struct stat standing {};
    if (lstat(path.c_str(), &standing) == 0 && !S_ISREG(standing.st_mode)) {
      // What is in a folder would be lost with it.
      if (S_ISDIR(standing.st_mode)) {
        Refuse(fmt::format("{} in it is a folder", kFileName));
        return;
      }
      if (!writable) return;
      if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        Refuse(fmt::format("{} in it is a {} that cannot be removed: {}", kFileName, KindOf(standing.st_mode),
                           std::strerror(errno)));
        return;
      }
      notes_.push_back(fmt::format("{} was a {}; a lock file stands in its place", path, KindOf(standing.st_mode)));
    }
    // Opened for writing, the file can take a record lock too; one that may only be read still takes `flock`.
    int descriptor = writable ? open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666) : -1;
    const int create_error = errno;
    if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | kFlags);
    if (descriptor < 0) {
      if (!writable) return;
      if (lstat(path.c_str(), &standing) == 0 && !S_ISREG(standing.st_mode)) continue;
      Refuse(std::strerror(create_error));
      return;
    }
    struct stat opened {};
    const bool regular = fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode);
    const int error = regular ? LockExclusively(descriptor) : 0;
    // A run that removed or replaced the file after it was opened here holds, or will hold, the new one.
    if (regular && error == 0 && lstat(path.c_str(), &standing) == 0 && SameFile(standing, opened)) {
      descriptor_ = descriptor;
      state_ = State::Held;
      return;
    }
    close(descriptor);
    if (error == EWOULDBLOCK) {
      state_ = State::HeldElsewhere;
      return;
    }
    if (error != 0) {
      if (writable) Refuse(std::strerror(error));
      return;
    }
  }
  Refuse(fmt::format("{} in it keeps changing", kFileName));
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
  if (folder_descriptor_ >= 0) close(folder_descriptor_);
}

void FolderLock::Refuse(std::string reason) {
  state_ = State::Refused;
  reason_ = std::move(reason);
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
