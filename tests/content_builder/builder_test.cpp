/*
 * Writes small Jsonnet units into a scratch source folder, builds them with copies of the real
 * libraries and inspects the files that come out. Unit and Source set up the input, BuildCleanly
 * builds and insists on no problems, and TryBuild is for builds that are meant to fail. Sources,
 * output and cache stay in place between the builds of one test, so a second build shows what is
 * rewritten, kept or removed. Sound and film are decoded again and measured, as their exact bytes
 * are not fixed here.
 */
#include "content_builder/builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_builder/sound/wave.h"
#include "content_builder/support/files.h"
#include "content_builder/support/program.h"

// The font and SVG libraries keep their caches until the process ends.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace content_builder {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// This goes in front of every unit without a line break, so line numbers in messages still match
// the unit's own text. The fault expected at bad.jsonnet:3 depends on that.
constexpr char kImports[] =
    "local s = import 'lib/scene.libsonnet', sound = import 'lib/sound.libsonnet', "
    "video = import 'lib/video.libsonnet';";
// The width of 7 and the height of 5 are looked for again in the header of the PNG.
constexpr char kSquare[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5"><rect width="3" height="3"/></svg>)";

// The largest jump between neighbouring samples, by which a click at a seam shows up. It is 0 for
// fewer than two samples.
float LargestStep(const Samples& samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

class ContentBuilderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder must exist first, because copy_file does not make it. Working on copies lets a
    // test add and edit libraries without touching the real sources.
    fs::create_directories(sources_ / "lib");
    for (const char* library : {"lib/scene.libsonnet", "lib/sound.libsonnet", "lib/video.libsonnet"}) {
      fs::copy_file(fs::path(QUIETORIUM_CONTENT_SOURCES) / library, sources_ / library);
    }
  }

  void Source(const std::string& name, const std::string& text) { WriteFile(sources_ / name, text); }
  void Unit(const std::string& name, const std::string& text) { Source(name + ".jsonnet", kImports + text); }
  BuildReport TryBuild() { return Build({sources_, sources_, output_, scratch_.File("cache")}); }

  // Returns how many files were written, so that a test can tell a rebuild from a build that found
  // everything up to date. It uses EXPECT because ASSERT cannot be used in a function that returns
  // a value.
  int BuildCleanly() {
    const BuildReport report = TryBuild();
    EXPECT_THAT(report.problems, IsEmpty());
    return report.files_written;
  }

  std::string Built(const std::string& path) { return ReadFile(output_ / path); }

  // This has to be declared before the two paths below, which are initialized from it.
  ScratchFolder scratch_;
  fs::path sources_ = scratch_.File("sources");
  fs::path output_ = scratch_.File("output");
};

TEST_F(ContentBuilderTest, MergesUnitsIntoEveryKindOfFile) {
  Source("pictures/icons/Square.svg", kSquare);
  Source("shaders/flat.glsl", "void main() {}");
  Unit("a", R"([s.scene('Porch', []), s.file('raw.txt', 'a "b"'), s.bundled('Packs/one', 'A.txt', 'first'),
                s.file('table', s.bytes([{ int32: [2] }, { float32: [1, -2] }])),
                { texts: { Hi: { en: 'Tom & <Ann>', zh: '你好' } } }])");
  // The second unit repeats the scene Porch with the same content and adds another entry to the
  // pack of the first, and both must merge without a problem. The picture is found from the root
  // of the sources, although the unit lies in a subfolder.
  Unit("deep/b", "s.bundled('Packs/one', 'B.png', importstr 'pictures/icons/Square.svg') + s.scene('Porch', [])");
  BuildCleanly();

  EXPECT_EQ(Built("Resources/Scenes/Porch.scene"), R"({"objects":[]})");
  EXPECT_EQ(Built("raw.txt"), R"(a "b")");
  // Numbers are stored little-endian: 2 is 02 00 00 00, 1.0 is 00 00 80 3F and -2.0 is 00 00 00
  // C0. The suffix s keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(Built("table"), "\2\0\0\0\0\0\x80\x3f\0\0\0\xc0"s);
  EXPECT_EQ(Built("Resources/Shaders/flat.glsl"), "void main() {}");
  const std::string picture = Built("Resources/Pictures/icons/Square.png");
  // In a PNG the width and height follow IHDR as four big-endian bytes each, here 7 and 5.
  EXPECT_THAT(picture, HasSubstr("IHDR\0\0\0\7\0\0\0\5"s));
  // The SVG text given to the pack must come out as the same PNG bytes as the picture file.
  EXPECT_THAT(Built("Packs/one"), AllOf(HasSubstr("first"), HasSubstr(picture)));
  EXPECT_THAT(Built("Resources/Language/English.xml"),
              AllOf(HasSubstr(R"(<language id="1")"), HasSubstr(R"(key="Hi">Tom &amp; &lt;Ann&gt;<)")));
  EXPECT_THAT(Built("Resources/Language/Chinese.xml"), AllOf(HasSubstr(R"(<language id="0")"), HasSubstr(">你好<")));
}

TEST_F(ContentBuilderTest, RewritesOnlyWhatAnEditTouchesAndRemovesWhatIsGone) {
  Source("lib/outer.libsonnet", "import 'inner.libsonnet'");
  Source("lib/inner.libsonnet", "'one'");
  Unit("a", "s.file('a.txt', import 'lib/outer.libsonnet') + s.file('same.txt', 'same')");
  Unit("b", "s.file('folder/b.txt', 'b')");
  BuildCleanly();
  // Nothing has changed since the first build, so nothing may be written.
  EXPECT_EQ(BuildCleanly(), 0);

  Source("lib/inner.libsonnet", "'two'");
  // The edit reaches a.txt through two levels of imports. The same unit also yields same.txt,
  // whose content is unchanged, so only one file counts as written.
  EXPECT_EQ(BuildCleanly(), 1);
  EXPECT_EQ(Built("a.txt"), "two");

  fs::remove(output_ / "same.txt");
  fs::remove(sources_ / "b.jsonnet");
  // The one file written is same.txt, put back after its deletion. Removing b.txt is not counted,
  // and its folder goes too once it is empty.
  EXPECT_EQ(BuildCleanly(), 1);
  EXPECT_EQ(Built("same.txt"), "same");
  EXPECT_FALSE(fs::exists(output_ / "folder"));
}

TEST_F(ContentBuilderTest, NamesWhatIsWrongEveryTimeAndBuildsTheRest) {
  const std::pair<const char*, const char*> faults[] = {
      {"{\n\n files: error 'boom' }", "boom.*bad.jsonnet:3"},
      {"{ flies: {} }", "bad.jsonnet: unknown field \"flies\""},
      {"s.file('good.txt', 'other')", "good.jsonnet: good.txt: differs from .*bad.jsonnet"},
      {"{ texts: { Hi: { en: 'Hello' } } }", "bad.jsonnet: Hi: no Chinese text"},
      {"s.file('../escaped', 'x')", "bad.jsonnet.*leads out"},
      {"s.bundled('pack', '../escaped', 'x')", "bad.jsonnet.*leads out"},
      {"s.file('x.png', '<svg>\\n<g></svg>')", "bad.jsonnet: x.png.*line 2"},
      {"sound.bank('B', {}, { Go: [{ action: 'play', sound: 'Nil' }] })", "bad.jsonnet: Go: no bank has the sound Nil"},
      {"sound.bank('B', { X: sound.ui({ seconds: 1, layers: [{ hertz: 1 }] }) })", "bad.jsonnet: X: .*hertz"},
  };
  Unit("good", "s.file('good.txt', 'good') + s.file('also.txt', 'also')");
  for (const auto& [unit, message] : faults) {
    SCOPED_TRACE(unit);
    // With the output gone, also.txt has to be written anew beside each faulty unit.
    fs::remove_all(output_);
    Unit("bad", unit);
    // The second run meets the cache left by the first and must report the fault again, not pass
    // over it.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(TryBuild().problems, testing::Contains(ContainsRegex(message)));
    EXPECT_EQ(Built("also.txt"), "also");
  }
  // From the output folder, ../escaped would land here in the scratch folder.
  EXPECT_FALSE(fs::exists(scratch_.File("escaped")));
}

TEST_F(ContentBuilderTest, SpeechIsLevelledAndMeasuredUnlessARecordingTakesItsPlace) {
  Unit("lines", R"(
    local line(language, text) =
      local clip = sound.speech('Hi', language, text, sound.voices.elder);
      s.file(language + '.wav', clip) + s.file(language + '.seconds', sound.seconds(clip));
    [line('en', '-- Is anybody there?'), line('zh', '请问有人在吗？')])");
  BuildCleanly();
  for (const std::string language : {"en", "zh"}) {
    const Wave wave = Wave::Decode(Built(language + ".wav"));
    EXPECT_NEAR(std::stod(Built(language + ".seconds")), wave.Seconds(), 1e-9);
    EXPECT_NEAR(wave.Seconds(), 1.7, 1);
    EXPECT_NEAR(wave.Rms(), GainOf(-20), 0.01);
    EXPECT_LE(wave.Peak(), GainOf(-2.9f));
    EXPECT_EQ(wave.channels[0].front(), 0);
    EXPECT_EQ(wave.channels[0].back(), 0);
  }

  // 32000 samples at 8000 a second last 4 s, the length expected below. The file name joins the
  // clip's name, Hi, and the language.
  Wave recording{8000, {Samples(32000)}};
  for (size_t i = 0; i < recording.Frames(); ++i) recording.channels[0][i] = 0.5 * std::sin(0.3 * i);
  Source("recordings/Hi_en.wav", recording.Encode());
  // Only en.wav and en.seconds change; the Chinese pair still comes from speech.
  EXPECT_EQ(BuildCleanly(), 2);
  EXPECT_NEAR(std::stod(Built("en.seconds")), 4, 0.01);
}

TEST_F(ContentBuilderTest, LoopsJoinUpAndOneShotsEndInSilence) {
  // None of the tones fits its clip by itself: 60.7 Hz makes 30.35 periods in 0.5 s, and 61 Hz
  // makes 12.2 in 0.2 s. The layer at 0.4 s is also still sounding when its loop comes round, and
  // the decay of 5 s far outlasts its clip.
  Unit("clips", R"({ files: {
    'hum.wav': { seconds: 0.5, loop: true, reverb: 0.5, layers: [{ hz: 60.7 }, { hz: 91, at: 0.4, decay: 0.1, attack: 0.05 }] },
    'rumble.wav': { seconds: 0.5, loop: true, layers: [{ noise: [20, 80] }] },
    'cut.wav': { seconds: 0.2, layers: [{ hz: 61, decay: 5 }] },
  } })");
  BuildCleanly();
  for (const char* name : {"hum.wav", "rumble.wav", "cut.wav"}) {
    const Wave wave = Wave::Decode(Built(name));
    // Two copies end to end turn the seam into an ordinary pair of neighbouring samples, so a bad
    // join or an abrupt end shows as a large step.
    Samples twice = wave.channels[0];
    twice.insert(twice.end(), wave.channels[0].begin(), wave.channels[0].end());
    EXPECT_NEAR(wave.Peak(), GainOf(-12), 0.001) << name;
    EXPECT_LT(LargestStep(twice), 0.03 * wave.Peak()) << name;
  }
}

TEST_F(ContentBuilderTest, BanksAreSharedByUnitsAndCatalogued) {
  Unit("a", "sound.bank('Main', { Tick: sound.ui([sound.click(), sound.step() + { state: 'Wood' }]) })");
  Unit("b", R"(sound.bank('Main', { Air: sound.ambience(sound.tone()) }, {
    STOP_AIR: [{ action: 'stop', sound: 'Air', fade: 2 }], FooBar: [{ action: 'stop_all' }] }))");
  BuildCleanly();

  // No unit writes Mute_Tick, so the builder makes such events for a sound by itself. The unit's
  // own STOP_AIR must keep a Stop_Air from appearing beside it, although the case differs.
  EXPECT_THAT(Built("StreamingAssets/Audio/Banks/Main.bnk"),
              AllOf(HasSubstr(R"("Mute_Tick":[{"action":"mute","sound":"Tick"}])"), HasSubstr(R"("fade":2)"),
                    HasSubstr(R"("seconds":0.3,"state":"Wood")"), Not(HasSubstr("Stop_Air"))));
  // Tick has two variants of 0.1 and 0.3 s, which give its shortest and longest duration, while
  // the ambience Air has no end.
  EXPECT_THAT(
      Built("StreamingAssets/Audio/Banks/SoundbanksInfo.xml"),
      AllOf(HasSubstr(R"(Name="Play_Air" DurationType="Infinite")"), HasSubstr(R"(Id="837857890" Name="FooBar")"),
            HasSubstr(R"(Name="Play_Tick" DurationType="OneShot" DurationMin="0.1000" DurationMax="0.3000")")));
  EXPECT_THAT(Built("Resources/Data/SoundEventIds.txt"), HasSubstr("FOOBAR 837857890\n"));
}

TEST_F(ContentBuilderTest, FilmsDecodeAndHaveSoundOnlyWhenAsked) {
  Unit("films", R"([
    video.film('mute.mp4', 'zh', [video.card({ en: 'Tide', zh: '潮汐' }, seconds=0.4)], music=null),
    video.film('told.mp4', 'en', [video.card('Tide', 'Listen.', seconds=0.4, voice=sound.voices.alto)], sound.chime()),
  ])");
  BuildCleanly();
  // In an MP4 file, avc1 marks H.264 video and mp4a marks AAC sound, so a film without music or
  // voice must have no sound track at all.
  EXPECT_THAT(Built("StreamingAssets/mute.mp4"), AllOf(HasSubstr("avc1"), Not(HasSubstr("mp4a"))));

  const std::string heard = scratch_.File("heard.wav");
  // With -xerror ffmpeg stops at the first decoding error instead of carrying on with a damaged
  // film.
  RunProgram({"ffmpeg", "-v", "error", "-xerror", "-i", output_ / "StreamingAssets/told.mp4", heard});
  const Wave wave = Wave::Decode(ReadFile(heard));
  EXPECT_NEAR(wave.Seconds(), 2.1, 0.4) << "the card waits for its speech";
  EXPECT_GT(wave.Peak(), GainOf(-12));
}

}  // namespace
}  // namespace content_builder
