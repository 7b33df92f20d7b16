#include "engine/core/files.h"

#include <sys/resource.h>

#include <csignal>

#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;

class FilesTest : public WorldTest {
 protected:
  bool made = CreateFolders(scratch.path + "/saves");
  std::string path = scratch.path + "/saves/save.json";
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
