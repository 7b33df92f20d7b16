/*
 * Checks how LocalizationManager reads language files, answers lookups by key and tells others
 * about a change of language. LocalizationTest writes two small files and spawns a manager from a
 * list of names, while BuiltLanguagesTest reads the files in the build's content folder. Free
 * functions such as LocalizedOrKey and bound texts depend on the manager that currently exists, so
 * the order of spawning, changing the language and destroying matters. Listener and Diary record
 * which callbacks ran and in what order.
 */
#include "game/framework/localization/localization_manager.h"

#include "engine/render/world_text.h"
#include "game/framework/localization/localization_ui_text.h"
#include "support/framework_fixture.h"

namespace game {
namespace {

using namespace testing_support;

// Title and title are the same key once case is ignored, and the Ä and Cyrillic keys show that
// this goes beyond ASCII. Marked holds an escaped ampersand and a nested element, whose text
// counts but whose tags do not.
constexpr std::string_view kEnglish = R"(<language id="1" lang="English">
  <text key="Title">First</text>
  <entry key="title">Second</entry>
  <text key="Empty"/>
  <text key="Marked">Fish &amp; <b>chips</b></text>
  <text key="Ärger">Trouble</text>
  <text key="Дом">House</text>
</language>)";
constexpr std::string_view kChinese = R"(<language id="0" lang="Chinese"><text key="Title">标题</text></language>)";

class LocalizationTest : public FrameworkTest {
 protected:
  LocalizationTest() {
    WriteContent("Resources/Language/English.xml", kEnglish);
    WriteContent("Resources/Language/Chinese.xml", kChinese);
  }

  /// A manager that reads these files of Resources/Language.
  static LocalizationManager& Manager(std::initializer_list<std::string_view> files) {
    std::string list;
    // Builds the inside of a JSON array: for Chinese.xml and English.xml the list becomes
    // "Language/Chinese.xml", "Language/English.xml". The names are not escaped, so they must not
    // contain quotes or backslashes.
    for (const std::string_view file : files)
      list += (list.empty() ? "\"" : ", \"") + fmt::format("Language/{}\"", file);
    return *Spawn(fmt::format(R"({{"name": "Localization", "components": [
        {{"type": "LocalizationManager", "languageFiles": [{}]}}]}})",
                              list))
                .Get<LocalizationManager>();
  }
};

TEST_F(LocalizationTest, KeysMatchWithoutRegardToCaseAndTheFirstEntryWins) {
  const LocalizationManager& manager = Manager({"English.xml"});
  // A key that exists with no text gives an empty string, while an unknown or empty key gives
  // Undefined, so callers can tell the two apart.
  const std::pair<const char*, const char*> cases[] = {
      {"TITLE", "First"}, {"title", "First"},       {"Empty", ""},    {"Marked", "Fish & chips"}, {"äRGER", "Trouble"},
      {"дОМ", "House"},   {"Missing", "Undefined"}, {"", "Undefined"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(manager.GetTextByLanguage(key, 1), text) << key;
  EXPECT_EQ(manager.GetTextByLanguage("Title", 0), "Undefined");
  // GetText uses the current language, which starts as 0, and this manager has loaded language 1
  // alone.
  EXPECT_EQ(manager.GetText("Title"), "Undefined");
}

TEST_F(LocalizationTest, TheSharedLookupsFallBackWhileThereIsNoManager) {
  // Without a manager the key itself is the answer; once one exists, a missing key gives the
  // manager's Undefined and no longer the key.
  EXPECT_EQ(LocalizedOrKey("Title"), "Title");
  EXPECT_FALSE(IsEnglishCurrent());
  LocalizationManager& manager = Manager({"Chinese.xml", "English.xml"});
  EXPECT_EQ(LocalizedOrKey("Title"), "标题");
  EXPECT_FALSE(IsEnglishCurrent());
  manager.SetCurrentLanuage(LanguageTag::LocalizationLanguageTag_EN);
  EXPECT_EQ(LocalizedOrKey("title"), "First");
  EXPECT_EQ(LocalizedOrKey("Missing"), "Undefined") << "a manager's own answer stands";
  EXPECT_TRUE(IsEnglishCurrent());
}

TEST_F(LocalizationTest, TheFirstBadFileEndsTheReading) {
  // The five ways to be bad are mismatched tags, a wrong root element, a missing id, an id that is
  // no number and a text without a key.
  const std::pair<const char*, const char*> bad[] = {
      {"Broken.xml", "<language id=\"1\"><text key=\"A\">x</language>"},
      {"Root.xml", "<languages id=\"1\"/>"},
      {"NoId.xml", "<language lang=\"x\"/>"},
      {"Word.xml", "<language id=\"one\"/>"},
      {"NoKey.xml", "<language id=\"2\"><text>x</text></language>"},
  };
  for (const auto& [file, text] : bad) {
    WriteContent(std::string("Resources/Language/") + file, text);
    const LocalizationManager& before = Manager({file, "English.xml"});
    // English.xml is valid but comes after the bad file, so it is not read either.
    EXPECT_TRUE(before.languages.empty()) << file;
    engine::DestroyNow(&before.object());
    const LocalizationManager& after = Manager({"Chinese.xml", file, "English.xml"});
    // Languages read before the bad file are kept: Chinese stays, English is never reached.
    ASSERT_EQ(after.languages.size(), 1u) << file;
    EXPECT_EQ(after.GetTextByLanguage("Title", 0), "标题");
    // Each manager is destroyed before another is spawned, so two never exist at once.
    engine::DestroyNow(&after.object());
  }
}

class BuiltLanguagesTest : public FrameworkTest {
 protected:
  // The base class gets the built content folder, so these texts come from there and not from the
  // strings above.
  BuiltLanguagesTest() : FrameworkTest(BuildFolder() + "/test-content") {}
};

TEST_F(BuiltLanguagesTest, TheContentsTextsReadBackInBothLanguages) {
  LocalizationManager& manager = *Spawn(R"({"name": "Localization", "components": [{"type": "LocalizationManager",
      "languageFiles": ["Language/Chinese.xml", "Language/English.xml"]}]})")
                                      .Get<LocalizationManager>();
  ASSERT_EQ(manager.languages.size(), 2u);
  EXPECT_EQ(manager.GetText("probedish"), "鱼和薯条");
  manager.SetCurrentLanuage(LanguageTag::LocalizationLanguageTag_EN);
  // The angle brackets belong to the text here, unlike the tags in the Marked entry, which drop
  // out.
  EXPECT_EQ(manager.GetText("ProbeDish"), "Fish & <chips>");
  EXPECT_EQ(Localize("ProbeDish"), "Fish & <chips>");
}

struct Diary {
  std::string text;
};

class Listener final : public engine::Component {
 public:
  void Changed() { engine::RunWide<Diary>().text += object().name + " "; }
};

TEST_F(LocalizationTest, EveryChangeRunsTheCallbacksOfOwnersThatStillExist) {
  LocalizationManager& manager = Manager({"Chinese.xml", "English.xml"});
  // Refs are held because one listener is destroyed during the test, and the callbacks have to
  // cope with that as well.
  std::vector<engine::Ref<Listener>> listeners;
  for (const char* name : {"A", "B", "C"}) {
    listeners.push_back(&engine::CreateObject(name).Add<Listener>());
    manager.RegisteCallBack({listeners.back().Get(), &Listener::Changed});
  }
  engine::DestroyNow(&listeners[1]->object());
  manager.SetCurrentLanuage(LanguageTag::LocalizationLanguageTag_EN);
  // Setting the language that is already current still runs the callbacks, so two calls give A C
  // twice; B is gone and is skipped.
  manager.SetCurrentLanuage(LanguageTag::LocalizationLanguageTag_EN);
  EXPECT_EQ(engine::RunWide<Diary>().text, "A C A C ");
  EXPECT_EQ(manager.GetText("title"), "First");

  // The callback is built anew here, so removal has to match it by owner and method and not by
  // identity.
  manager.UnregisteCallBack({listeners[0].Get(), &Listener::Changed});
  manager.SetCurrentLanuage(LanguageTag::LocalizationLanguageTag_CHN);
  EXPECT_EQ(engine::RunWide<Diary>().text, "A C A C C ");
}

TEST_F(LocalizationTest, BoundTextsShowTheCurrentLanguageAndFollowItWhenAsked) {
  LocalizationManager& manager = Manager({"Chinese.xml", "English.xml"});
  const auto bound = [](const char* name, bool follows) -> engine::WorldText& {
    engine::SceneObject& object = engine::CreateObject(name);
    engine::WorldText& text = object.Add<engine::WorldText>();
    LocalizationUIText& binding = object.Add<LocalizationUIText>();
    // The key and the follow flag are set before the first frames run, and the text is expected to
    // be filled in by then.
    binding.key = "title";
    binding.RegisteLocalizationMgr = follows;
    return text;
  };
  engine::WorldText& follower = bound("Follower", true);
  engine::WorldText& keeper = bound("Keeper", false);
  RunFrames();
  EXPECT_EQ(follower.text, "标题");
  EXPECT_EQ(keeper.text, "标题");

  manager.SetCurrentLanuage(LanguageTag::LocalizationLanguageTag_EN);
  // A binding that does not follow the manager ignores ResetText and keeps its Chinese text.
  // Switching its object off and on is what refreshes it.
  keeper.object().Get<LocalizationUIText>()->ResetText();
  EXPECT_EQ(follower.text, "First");
  EXPECT_EQ(keeper.text, "标题");

  keeper.object().SetActive(false);
  keeper.object().SetActive(true);
  EXPECT_EQ(keeper.text, "First");
}

}  // namespace
}  // namespace game
