/*
 * Builds chapters written in Jsonnet with the real chapter library and checks the scenes, bundles,
 * banks and texts they turn into. Chapter and SetChapter return the source text of a small chapter
 * with a few places left open, so that a test can fill in either sound values or one fault.
 * ChapterTest writes that text as the single unit Probe.jsonnet and builds it in a scratch folder.
 */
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
  // The arguments land between quotes in the Jsonnet text, so they are bare names such as yard or
  // ada. With yard for the door and ada as speaker and answer, the chapter builds without
  // problems.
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

/// A chapter of the chapter set 7 in two stages, the second from `at`, with a several-name answer.
std::string SetChapter(const std::string& at, const std::string& answer) {
  // Unlike in Chapter, both arguments are spliced in without quotes and have to be Jsonnet
  // expressions: a number of seconds such as 20, and a list such as [['bo', 'ada']].
  return R"(local chapter = import 'lib/chapter.libsonnet';
chapter.level({
  name: 'Probe', id: 0, set: chapter.inSet(7), title: { en: 'Probe', zh: '探' }, plan: [0, 0, 8, 4],
  rooms: { hall: { label: { en: 'Hall', zh: '厅' }, rect: [0, 0, 3.8, 4], tone: 'room', reverb: 0.5, music: 'calm' },
           yard: { label: { en: 'Yard', zh: '院' }, rect: [4.2, 0, 3.8, 4], tone: 'wind', reverb: 0.2 } },
  doors: [{ between: ['hall', 'yard'], at: [4, 2], across: 'x' }],
  cast: { ada: { name: { en: 'Ada', zh: '阿达' }, voice: chapter.voices.alto, home: 'yard', floor: 'wood' },
          bo: { name: { en: 'Bo', zh: '波' }, voice: chapter.voices.bass, home: 'hall', floor: 'wood' } },
  listener: { room: 'hall' },
  threads: [[chapter.say('ada', 'Hello.', '你好。')]],
  forced: { at: )" +
         at + R"(, closed: 'yard', closed_label: { en: 'Shut', zh: '关' },
            threads: [[chapter.walk('ada', 'hall'), chapter.say('bo', 'There you are.', '你来了。')]] },
  questions: [{ text: { en: 'Who?', zh: '谁？' }, answer: )" +
         answer + R"( }],
}))";
}

// Holds copies of the libraries that these chapters are built with, under the same lib folder that
// their imports name. A test whose unit imports more has to copy the rest itself.
class ChapterTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(sources_ / "lib");
    for (const char* library : {"scene", "sound", "timeline", "animation", "graph", "chapter"}) {
      const std::string name = std::string("lib/") + library + ".libsonnet";
      fs::copy_file(fs::path(QUIETORIUM_CONTENT_SOURCES) / name, sources_ / name);
    }
  }

  // Each call replaces the unit of the one before, while the output and the cache stay. A test can
  // therefore build several chapters in a row.
  BuildReport BuildChapter(const std::string& text) {
    WriteFile(sources_ / "Probe.jsonnet", text);
    return Build({sources_, sources_, output_, scratch_.File("cache")});
  }

  // Declared first because the two paths below are made from it.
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

TEST_F(ChapterTest, AChapterOfASetGoesIntoTheSetsBundlesAndPlaysOnPastItsFirstStage) {
  // The second stage starts at 20 s, which leaves the first line ample time to end.
  const BuildReport report = BuildChapter(SetChapter("20", "[['bo', 'ada']]"));
  ASSERT_THAT(report.problems, testing::IsEmpty());
  // A chapter outside a set leaves these two files, as the test above shows. One in set 7 must put
  // its content under dlc7 instead.
  EXPECT_FALSE(fs::exists(output_ / "Resources/Scenes/Probe.scene"));
  EXPECT_FALSE(fs::exists(output_ / "StreamingAssets/AssetBundles/timelinebundle"));
  for (const char* bundle : {"scenes", "resources"}) {
    EXPECT_TRUE(fs::exists(output_ / "StreamingAssets/AssetBundles/dlc7" / bundle)) << bundle;
  }
  const std::string data = ReadFile(output_ / "Resources/Data/Levels/Probe.json");
  // Names become positions in the cast, counted from zero: ada is 0 and bo is 1, so the pair of bo
  // and ada is stored as [1,0].
  EXPECT_THAT(data, testing::HasSubstr(R"("answer":[[1,0]])"));
  EXPECT_THAT(data, testing::HasSubstr(R"("first_stage":{)"));
  // The second stage's line and walk lie past its start, so the story runs on past it.
  EXPECT_THAT(data, ContainsRegex(R"("seconds":\{"en":2[4-9])"));
}

TEST_F(ChapterTest, ASetsQuestionsExpectTheirAnswersInTwoDigitFields) {
  // The level screen needs these libraries on top of those that SetUp copies.
  for (const char* library : {"ui", "special_panels", "level_screen"}) {
    const std::string name = std::string("lib/") + library + ".libsonnet";
    fs::copy_file(fs::path(QUIETORIUM_CONTENT_SOURCES) / name, sources_ / name);
  }
  const BuildReport report = BuildChapter(R"(local screen = import 'lib/level_screen.libsonnet';
local name(en) = { name: { en: en, zh: en } };
screen.unit(screen.fromChapter({
  name: 'Probe', id: 1, set: { id: 7 }, clock: '08:15:00 AM',
  cast: { ada: name('Ada'), bo: name('Bo'), cy: name('Cy') },
  questions: [
    { kind: 1, answer: [['cy', 'ada']], text: { en: 'Pairs?', zh: '对？' } },
    { kind: 2, answer: ['bo', 'ada'], also: ['bo'], text: { en: 'Chain?', zh: '链？' },
      ask: { en: 'Who, in order?', zh: '按顺序是谁？' } },
  ],
})))");
  ASSERT_THAT(report.problems, testing::IsEmpty());
  const std::string texts = ReadFile(output_ / "Resources/Language/English.xml");
  // Each name is written as its two-digit place in the cast, with ada 00, bo 01 and cy 02. The
  // pair of cy and ada thus starts with 0200, the chain of bo and ada is 0100, and the `also`
  // answer of bo alone is 01 under the key ending in EX. The first question has no `ask`, so its
  // text stands in for it; the second shows its `ask`.
  for (const char* entry : {R"(key="CorrectKey_DLC7_201">0200-1<)", R"(key="CorrectKey_DLC7_202">0100<)",
                            R"(key="CorrectKey_DLC7_202EX">01<)", R"(key="QuestionEx_DLC7_201">Pairs?<)",
                            R"(key="QuestionEx_DLC7_202">Who, in order?<)", R"(key="DLC7_Time2">08:15:00 AM<)"}) {
    EXPECT_THAT(texts, testing::HasSubstr(entry));
  }
}

TEST_F(ChapterTest, AFaultyChapterFailsWithAMessageThatNamesTheFault) {
  struct Case {
    std::string text;
    const char* message;
  };
  // Each row departs from a chapter that builds in one place only. A door from hall to hall leaves
  // ada, whose home is the yard, no way to walk to the hall. A second stage at 1 s starts before
  // her first line has ended.
  const Case cases[] = {
      {Chapter("cellar", "ada", "ada"), R"(Probe: unknown room "cellar")"},
      {Chapter("yard", "bo", "ada"), R"(Probe: unknown speaker "bo")"},
      {Chapter("yard", "ada", "cy"), R"(Probe: unknown speaker "cy")"},
      {Chapter("hall", "ada", "ada"), R"(Probe: no door between "yard" and "hall")"},
      {SetChapter("20", "['ada', 'cy']"), R"(Probe: unknown speaker "cy")"},
      {SetChapter("1", "['ada']"), R"(s in "en", past its end at 1 s)"},
  };
  for (const Case& test : cases) {
    // It is enough that one of the reported problems has the message, since a single fault may
    // lead to others.
    EXPECT_THAT(BuildChapter(test.text).problems, testing::Contains(testing::HasSubstr(test.message))) << test.message;
  }
}

}  // namespace
}  // namespace content_builder
