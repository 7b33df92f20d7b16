#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <thread>

#include "engine/core/journal.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;

class FilesTest : public WorldTest {
 protected:
  bool made = CreateFolders(scratch.path + "/saves");
  std::string path = scratch.path + "/saves/save.json";
  /// A file of the player's elsewhere, which no link planted in the folder may lead the game to write.
  std::string victim = scratch.Write("elsewhere/notes.txt", "the player's own notes");
};

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsLink(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// Lets a reader that waits for a writer to a FIFO go after a while, so that a reader that waits fails the test rather
/// than hang it.
class FifoWatch {
 public:
  explicit FifoWatch(std::string fifo)
      : thread_([this, fifo = std::move(fifo)] {
          if (done_.get_future().wait_for(std::chrono::seconds(3)) == std::future_status::ready) return;
          const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
          if (writer >= 0) close(writer);
        }) {}
  ~FifoWatch() {
    done_.set_value();
    thread_.join();
  }

 private:
  std::promise<void> done_;
  std::thread thread_;
};

TEST_F(FilesTest, ReplacingWritesTheWholeFileAndLeavesNothingBeside) {
  ASSERT_TRUE(ReplaceFile(path, "first"));
  ASSERT_TRUE(ReplaceFile(path, "second"));
  EXPECT_EQ(ReadFile(path), "second");
  EXPECT_EQ(FilesBelow(scratch.path + "/saves"), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, AFailedReplacementIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(ReplaceFile(path, "old"));

  // The disk fills up halfway through the new file.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{1024, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool replaced = ReplaceFile(path, std::string(4096, 'x'));
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(FilesBelow(scratch.path + "/saves"), std::vector<std::string>{"save.json"});
  EXPECT_EQ(Logged("Cannot write " + path), 1);

  // A folder that is not there.
  EXPECT_FALSE(ReplaceFile(scratch.path + "/missing/save.json", "x"));
  EXPECT_EQ(Logged("missing/save.json"), 1);
}

// What stands in a player's folder under a file's name can be anything: a FIFO would hold the start up for ever, a link
// to /dev/zero or a huge file would be read until the memory ran out.
TEST_F(FilesTest, ReadingTakesOnlyRegularFilesOfABoundedSize) {
  const std::string folder = scratch.path + "/saves/";
  ASSERT_EQ(mkfifo((folder + "fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", (folder + "zero").c_str()), 0);
  ASSERT_TRUE(CreateFolders(folder + "folder"));
  for (const auto& [name, size] : {std::pair{"huge", kMostPlayerFileBytes + 1}, {"largest", kMostPlayerFileBytes}}) {
    const std::string sparse = scratch.Write("saves/" + std::string(name), "");
    ASSERT_EQ(truncate(sparse.c_str(), static_cast<off_t>(size)), 0);
  }
  ASSERT_EQ(symlink(victim.c_str(), (folder + "linked").c_str()), 0);

  for (const char* refused : {"fifo", "zero", "folder", "huge"}) {
    const FifoWatch watch(folder + "fifo");
    EXPECT_EQ(ReadPlayerFile(folder + refused), std::nullopt) << refused;
    EXPECT_EQ(Logged("Not read: " + folder + refused + " is"), 1) << refused;
  }
  EXPECT_EQ(ReadPlayerFile(folder + "largest").value_or("").size(), kMostPlayerFileBytes);
  EXPECT_EQ(ReadPlayerFile(folder + "linked"), "the player's own notes");
  EXPECT_EQ(ReadPlayerFile(folder + "missing"), std::nullopt);
  EXPECT_EQ(Logged("Not read"), 4);
}

// The temporary file once had one name, NAME.tmp: a second run writing at the same time could truncate what the first
// was about to rename into place, and a link at that name made every write fail.
TEST_F(FilesTest, EachReplacementWritesATemporaryFileOfItsOwn) {
  const std::string planted = path + ".tmp";
  ASSERT_EQ(symlink(victim.c_str(), planted.c_str()), 0);
  ASSERT_TRUE(ReplaceFile(path, "whole"));
  EXPECT_EQ(ReadFile(path), "whole");
  EXPECT_EQ(ReadFile(victim), "the player's own notes");
}

// What a cut-short run leaves is removed by the next start that holds the folder. The folder can be any of the player's
// (a save folder given on the command line), so a name of the same shape is removed only for a file that the game
// writes there, and only in the folder where it writes it.
TEST_F(FilesTest, OnlyTheTemporaryFilesOfTheGamesOwnFilesAreRemoved) {
  const std::string folder = scratch.path + "/saves";
  const std::vector<std::string> left = {"save.json.Ab3xZ9.tmp", "recordings/take.wav.000000.tmp",
                                         "BD_3_en.data.x1Y2z3.tmp"};
  const std::vector<std::string> players = {"holiday.photos.tmp",
                                            "save.backup.tmp",
                                            "sub/report.2026q4.tmp",
                                            "sub/save.json.Ab3xZ9.tmp",
                                            "recordings/deep/a.wav.abcdef.tmp",
                                            "recordings/notes.txt.abcdef.tmp",
                                            "BD_.data.abcdef.tmp",
                                            "notes.tmp",
                                            "save.json.Ab3xZ.tmp",
                                            "save.json.Ab3x-9.tmp"};
  for (const std::string& name : left) scratch.Write("saves/" + name, "half");
  for (const std::string& name : players) scratch.Write("saves/" + name, "the player's");
  ASSERT_EQ(symlink(victim.c_str(), (folder + "/save.json.zzzzzz.tmp").c_str()), 0);

  RemoveLeftoverTemporaries(folder, {"save.json", "recordings/*.wav", "BD_*.data"});
  std::vector<std::string> kept = players;
  kept.push_back("save.json.zzzzzz.tmp");
  std::ranges::sort(kept);
  EXPECT_EQ(FilesBelow(folder), kept);
  EXPECT_TRUE(IsLink(folder + "/save.json.zzzzzz.tmp")) << "a link is nothing the game left";
  EXPECT_EQ(Logged("Removed"), 3);
}

// A damaged file is kept under a free name before the game writes a new one: a second damage never writes over the
// first copy, and the copy takes no room, so that a full disk still keeps it.
TEST_F(FilesTest, EachDamagedFileIsKeptWholeUnderAFreeName) {
  ASSERT_TRUE(ReplaceFile(path, "first damage"));
  EXPECT_EQ(KeepDamagedFile(path), path + ".broken");
  EXPECT_EQ(ReadFile(path), "first damage") << "the file stays at its own name too";
  EXPECT_EQ(KeepDamagedFile(path), path + ".broken") << "the same file, read again at the next start";
  ASSERT_TRUE(ReplaceFile(path, "new game"));
  EXPECT_EQ(ReadFile(path + ".broken"), "first damage");

  ASSERT_TRUE(ReplaceFile(path, "second damage"));
  scratch.Write("saves/save.json.broken.2", "a copy of the player's");
  EXPECT_EQ(KeepDamagedFile(path), path + ".broken.3");
  ASSERT_TRUE(ReplaceFile(path, "new game"));
  EXPECT_EQ(ReadFile(path + ".broken"), "first damage");
  EXPECT_EQ(ReadFile(path + ".broken.2"), "a copy of the player's");
  EXPECT_EQ(ReadFile(path + ".broken.3"), "second damage");

  // An earlier copy of the same bytes, as an earlier version of the game wrote them, is kept already.
  ASSERT_TRUE(ReplaceFile(path, "second damage"));
  EXPECT_EQ(KeepDamagedFile(path), path + ".broken.3");

  // No room for a single byte more: the copy is kept all the same.
  ASSERT_TRUE(ReplaceFile(path, std::string(4096, 'd')));
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{1024, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const std::optional<std::string> kept = KeepDamagedFile(path);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  ASSERT_EQ(kept, path + ".broken.4");
  EXPECT_EQ(ReadFile(*kept), std::string(4096, 'd'));

  EXPECT_EQ(KeepDamagedFile(scratch.path + "/saves/missing"), std::nullopt);
  EXPECT_EQ(Logged("missing cannot be kept"), 1);
}

// A reader of the player's own work must tell a missing file, which it may write afresh, from one that stands but
// cannot be read, which it must leave alone.
TEST_F(FilesTest, AStoredFileTellsWhyItWasNotRead) {
  const std::string folder = scratch.path + "/saves/";
  ASSERT_EQ(mkfifo((folder + "fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink((scratch.path + "/unmounted/save.json").c_str(), (folder + "dangling").c_str()), 0);
  ASSERT_TRUE(CreateFolders(folder + "folder"));
  const std::string huge = scratch.Write("saves/huge", "");
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMostPlayerFileBytes + 1)), 0);
  scratch.Write("saves/read", "bytes");
  using State = StoredFile::State;
  for (const auto& [name, state] : {std::pair{"missing", State::Missing},
                                    {"read", State::Read},
                                    {"huge", State::TooLarge},
                                    {"fifo", State::Unreadable},
                                    {"dangling", State::Unreadable},
                                    {"folder", State::Unreadable}}) {
    const FifoWatch watch(folder + "fifo");
    const StoredFile file = ReadStoredFile(folder + name);
    EXPECT_EQ(file.state, state) << name;
    EXPECT_EQ(file.bytes, state == State::Read ? "bytes" : "") << name;
    EXPECT_EQ(Logged("Not read: " + folder + name), state == State::Missing || state == State::Read ? 0 : 1) << name;
  }
  EXPECT_EQ(Logged("dangling is a link to a file that is not there"), 1);
}

// A link planted at the name of a file that the game writes, to a file of the player's elsewhere, or a second name of
// that file: the game writes its own file in its place and never through it.
TEST_F(FilesTest, APlantedLinkIsReplacedAndNeverWrittenThrough) {
  const auto plant = [&](const std::string& at, bool hard) {
    RemoveFile(at);
    ASSERT_EQ(hard ? link(victim.c_str(), at.c_str()) : symlink(victim.c_str(), at.c_str()), 0) << at;
  };
  for (const bool hard : {false, true}) {
    plant(path, hard);
    ASSERT_TRUE(ReplaceFile(path, "replaced"));
    EXPECT_EQ(ReadFile(path), "replaced");

    const std::string log = scratch.path + "/saves/game.log";
    plant(log, hard);
    {
      WrittenFile file;
      ASSERT_TRUE(file.Open(log)) << file.Error();
      file.Write("written");
    }
    EXPECT_EQ(ReadFile(log), "written");
    EXPECT_TRUE(IsRegularFile(log) && IsRegularFile(path));
    EXPECT_EQ(ReadFile(victim), "the player's own notes") << (hard ? "a second name" : "a link");
  }
  EXPECT_EQ(Logged("game.log was a link"), 1);
}

TEST(JournalTest, TheLogIsWrittenInPlaceOfALinkPlantedAtItsName) {
  const ScratchFolder scratch;
  const std::string victim = scratch.Write("elsewhere.txt", "the player's own notes");
  const std::string log = scratch.path + "/game.log";
  ASSERT_EQ(symlink(victim.c_str(), log.c_str()), 0);
  {
    Journal journal(log, false);
    WriteLog(LogLevel::Info, "a line of the run");
  }
  EXPECT_EQ(ReadFile(victim), "the player's own notes");
  EXPECT_THAT(ReadFile(log).value_or(""), testing::HasSubstr("a line of the run"));
  EXPECT_THAT(ReadFile(log).value_or(""), testing::HasSubstr("was a link"));
}

// One data folder serves one run; the lock goes with the process however it ends (see tests/system).
TEST_F(FilesTest, AFolderIsLockedByOneHolderAtATime) {
  const std::string folder = scratch.path + "/lockable";
  {
    const FolderLock first(folder);
    EXPECT_EQ(first.state(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::HeldElsewhere);
  }
  EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::Held);
  EXPECT_EQ(FilesBelow(folder), std::vector<std::string>{std::string(FolderLock::kFileName)});
}

/// Binds a socket at the path, which stays there once the socket is closed.
bool PlantSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  path.copy(address.sun_path, path.size());
  const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(descriptor);
  return bound;
}

TEST_F(FilesTest, WhateverStandsAtTheLockFilesNameGivesWayToALockFileThatKeepsASecondHolderOff) {
  const std::pair<const char*, std::function<bool(const std::string&)>> plants[] = {
      {"link", [&](const std::string& at) { return symlink(victim.c_str(), at.c_str()) == 0; }},
      {"link", [&](const std::string& at) { return symlink((scratch.path + "/absent").c_str(), at.c_str()) == 0; }},
      {"FIFO", [](const std::string& at) { return mkfifo(at.c_str(), 0666) == 0; }},
      {"socket", PlantSocket},
  };
  int planted = 0;
  for (const auto& [kind, plant] : plants) {
    SCOPED_TRACE(kind);
    const std::string folder = scratch.path + "/data" + std::to_string(++planted);
    const std::string lock_file = folder + "/" + std::string(FolderLock::kFileName);
    ASSERT_TRUE(CreateFolders(folder) && plant(lock_file));
    const FolderLock first(folder);
    EXPECT_EQ(first.state(), FolderLock::State::Held);
    EXPECT_TRUE(IsRegularFile(lock_file));
    EXPECT_THAT(first.Notes(), testing::Contains(lock_file + " was a " + kind + "; a lock file stands in its place"));
    EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::HeldElsewhere);
  }
  EXPECT_EQ(ReadFile(victim), "the player's own notes");
}

TEST_F(FilesTest, AFolderAtTheLockFilesNameIsRefusedAndKeepsWhatIsInIt) {
  const std::string folder = scratch.path + "/data";
  const std::string kept = scratch.Write("data/game.lock/kept.txt", "kept");
  const FolderLock lock(folder);
  EXPECT_EQ(lock.state(), FolderLock::State::Refused);
  EXPECT_EQ(lock.Reason(), "game.lock in it is a folder");
  EXPECT_EQ(ReadFile(kept), "kept");
}

// The folder's own lock stays with the first holder, and no earlier game takes that one.
TEST_F(FilesTest, ALockFileDeletedWhileHeldStillKeepsASecondHolderOff) {
  const std::string folder = scratch.path + "/data";
  const FolderLock first(folder);
  ASSERT_EQ(first.state(), FolderLock::State::Held);
  ASSERT_TRUE(RemoveFile(folder + "/" + std::string(FolderLock::kFileName)));
  EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::HeldElsewhere);
}

TEST(FolderTest, ANameStaysInsideItsFolder) {
  for (const char* name : {"a.txt", "Tunes/a.txt", "a..b", "...", "Tunes/..a"}) {
    EXPECT_TRUE(StaysInsideFolder(name)) << name;
  }
  for (const char* name : {"", "/etc/passwd", "..", "../a", "a/../../b", "a\\..\\..\\b", "a/.."}) {
    EXPECT_FALSE(StaysInsideFolder(name)) << name;
  }
}

}  // namespace
}  // namespace engine
