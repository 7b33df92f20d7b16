#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_builder/builder.h"
#include "content_builder/support/files.h"

namespace content_builder {
namespace {

using testing::ContainsRegex;

/// A two-room chapter with one door, one person and one question, into which a case puts one fault.
std::string Chapter(const std::string& door_room, const std::string& speaker, const std::string& answer,
                    const std::string& walk_to = "hall") {
  return R"(local chapter = import 'lib/chapter.libsonnet';
chapter.level({
  name: 'Probe', id: 9, title: { en: 'Probe', zh: '探' }, plan: [0, 0, 8, 4],
  rooms: { hall: { label: { en: 'Hall', zh: '厅' }, rect: [0, 0, 3.8, 4], tone: 'room', reverb: 0.5 },
           yard: { label: { en: 'Yard', zh: '院' }, rect: [4.2, 0, 3.8, 4], tone: 'wind', reverb: 0.2 } },
  doors: [{ between: ['hall', ')" +
         door_room + R"('], at: [4, 2], across: 'x' }],
  cast: { ada: { name: { en: 'Ada', zh: '阿达' }, voice: chapter.voices.alto, home: 'yard', floor: 'wood' } },
  listener: { room: 'hall' },
  threads: [[chapter.say(')" +
         speaker + R"(', 'Hello.', '你好。'), chapter.walk('ada', ')" + walk_to + R"(')]],
  questions: [{ text: { en: 'Who?', zh: '谁？' }, answer: ')" +
         answer + R"(' }],
}))";
}

class ChapterTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(sources_ / "lib");
    for (const char* library : {"scene", "sound", "timeline", "animation", "graph", "chapter"}) {
      const std::string name = std::string("lib/") + library + ".libsonnet";
      fs::copy_file(fs::path(QUIETORIUM_CONTENT_SOURCES) / name, sources_ / name);
    }
  }

  BuildReport BuildChapter(const std::string& text) {
    WriteFile(sources_ / "Probe.jsonnet", text);
    return Build({sources_, sources_, output_, scratch_.File("cache")});
  }

  ScratchFolder scratch_;
  fs::path sources_ = scratch_.File("sources");
  fs::path output_ = scratch_.File("output");
};

TEST_F(ChapterTest, AChapterBecomesASceneTwoStoriesAndTheirVoices) {
  const BuildReport report = BuildChapter(Chapter("yard", "ada", "ada"));
  EXPECT_THAT(report.problems, testing::IsEmpty());
  EXPECT_TRUE(fs::exists(output_ / "Resources/Scenes/Probe.scene"));
  EXPECT_TRUE(fs::exists(output_ / "StreamingAssets/AssetBundles/timelinebundle"));
  for (const char* bank : {"Probe_ENG", "Probe_CHS", "Probe_Common"}) {
    EXPECT_TRUE(fs::exists(output_ / "StreamingAssets/Audio/Banks" / (std::string(bank) + ".bnk"))) << bank;
  }
}

TEST_F(ChapterTest, AFaultyChapterFailsWithAMessageThatNamesTheFault) {
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {Chapter("cellar", "ada", "ada"), R"(Probe: unknown room "cellar")"},
      {Chapter("yard", "bo", "ada"), R"(Probe: unknown speaker "bo")"},
      {Chapter("yard", "ada", "cy"), R"(Probe: unknown speaker "cy")"},
      {Chapter("hall", "ada", "ada"), R"(Probe: no door between "yard" and "hall")"},
  };
  for (const Case& test : cases) {
    EXPECT_THAT(BuildChapter(test.text).problems, testing::Contains(testing::HasSubstr(test.message))) << test.message;
  }
}

}  // namespace
}  // namespace content_builder
