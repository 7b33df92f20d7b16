#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// No file of a player's data folder comes near this: a save or a comment file holds kilobytes, a screen capture a few
/// megabytes. It keeps a planted or damaged file from taking the memory of the machine.
inline constexpr std::size_t kMostPlayerFileBytes = std::size_t{16} << 20;
/// Nor does any file the game ships: a sound bank, the largest, holds some tens of megabytes.
inline constexpr std::size_t kMostFileBytes = std::size_t{1} << 30;

/// The whole file. The open never waits, so a FIFO in its place cannot hold the game up. Nothing when the file is
/// missing or cannot be read, and, after a warning in the log, when it is no regular file (a FIFO, a device, a folder)
/// or holds more than `most_bytes`.
std::optional<std::string> ReadFile(const std::string& path, std::size_t most_bytes = kMostFileBytes);
/// Every file of the player's data folder is read through this: ReadFile within kMostPlayerFileBytes.
std::optional<std::string> ReadPlayerFile(const std::string& path);

/// A file that holds the player's own work, read as ReadPlayerFile does, but telling apart why nothing was read: what
/// is missing can be written afresh, what stands at the name and cannot be read must be left as it is.
struct StoredFile {
  enum class State {
    /// Nothing stands at the name.
    Missing,
    /// A regular file within the bound, whose bytes are here.
    Read,
    /// A regular file larger than the bound, left unread: as damaged as one that does not decode.
    TooLarge,
    /// Something that cannot be read: a FIFO, a device, a folder, a link to nothing (a drive not mounted), a file
    /// that may not be opened. The warning in the log says which.
    Unreadable,
  };
  State state = State::Missing;
  std::string bytes;
};
StoredFile ReadStoredFile(const std::string& path);

/// Keeps a damaged file of the player's whole before the game writes a new one at its name: under the first free name
/// of `NAME.broken`, `NAME.broken.2`, `NAME.broken.3` and so on, so that no earlier copy is ever written over. The
/// copy is a second name of the same file, which takes no room on the disk, and the file stays at its own name too;
/// where the file system has no second names the file is renamed. A copy kept by an earlier run of the same bytes
/// counts as kept. The name it is kept under; nothing, with the reason in the log, when it could not be kept: then
/// nothing may be written over it.
std::optional<std::string> KeepDamagedFile(const std::string& path);

/// Writes a temporary file of its own name beside `path`, flushes it to the disk and renames it, so that the file is
/// always whole. On failure it logs an error, returns false and leaves the old file as it was.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);
/// Removes the temporary files that ReplaceFile left in the folder when a run was cut short, for the files that the
/// game writes there alone: `names` are paths relative to the folder, where a `*` stands for any part of one name, such
/// as `saves/*.json`. Whatever else stands in the folder is the player's, however its name looks. Only for a folder
/// that no other run can be writing in (see FolderLock).
void RemoveLeftoverTemporaries(const std::string& folder, const std::vector<std::string>& names);

/// A file written from its start onwards, such as a log. It is created afresh: whatever stood at its name (a link
/// planted to another file, a second name of one, a FIFO) is removed, never written through, and a link is logged.
/// Writes are kept until Flush, or until enough have gathered. Writing never logs, so that the log itself can use it.
class WrittenFile {
 public:
  WrittenFile() = default;
  WrittenFile(const WrittenFile&) = delete;
  WrittenFile& operator=(const WrittenFile&) = delete;
  ~WrittenFile() { Close(); }

  /// Closes the file that was open. False, with the reason in `Error()`, when the new one cannot be created.
  bool Open(const std::string& path);
  /// As Open, but it never replaces anything: the file is made at `stem` + `extension` only where nothing stands (not
  /// even a link), or else at the first such name of `stem`-2 + `extension`, `stem`-3 + `extension`, and so on.
  bool OpenFreeName(const std::string& stem, std::string_view extension);
  bool IsOpen() const { return descriptor_ >= 0; }
  /// Dropped while no file is open, and after a failed write.
  void Write(std::string_view bytes);
  /// False once any write has failed.
  bool Flush();
  void Close();
  const std::string& Error() const { return error_; }

 private:
  int descriptor_ = -1;
  bool failed_ = false;
  std::string kept_;
  std::string error_;
};

/// An exclusive lock on a folder for as long as it lives, so that two runs never write the same files. It is held on
/// the folder itself and on a lock file in it (`flock`, or a record lock of the open file where the file system has no
/// `flock`); the lock on the folder stays when the lock file is deleted, and the lock file's turns away earlier games,
/// which know only that one. Whatever stands at the lock file's name but a folder (a link, a FIFO, a socket) is
/// replaced by a lock file, never followed. The system lets go of both when the process ends, however it ends.
class FolderLock {
 public:
  enum class State {
    Held,
    /// Another process holds it.
    HeldElsewhere,
    /// Nothing can be written in the folder, as in a read-only one, so that the lock file cannot be made either.
    Unavailable,
    /// The folder could be written, yet no lock can be had: `Reason()` says why.
    Refused,
  };
  static constexpr std::string_view kFileName = "game.lock";

  /// Creates the folder when it is missing.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  /// Why the lock is Refused, in a few words.
  const std::string& Reason() const { return reason_; }
  /// What was replaced at the lock file's name, and whether the folder itself went unlocked: lines for the log, which
  /// is opened only once the lock is held.
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  void Refuse(std::string reason);

  int folder_descriptor_ = -1;
  int descriptor_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
  std::vector<std::string> notes_;
};

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
/// True when the file is gone afterwards.
bool RemoveFile(const std::string& path);
/// Creates the parents too; true when the folder is there afterwards.
bool CreateFolders(const std::string& path);
/// Paths relative to the folder, sorted.
std::vector<std::string> FilesBelow(const std::string& folder);

/// Whether a name can be appended to a folder without leading out of it.
bool StaysInsideFolder(std::string_view name);

}  // namespace engine
