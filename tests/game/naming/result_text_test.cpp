/*
 * Checks the text that ComposeResultText builds from four counts: the names to give, the names
 * right, the questions and the answers right. The first tests pass a lookup that returns the key
 * itself, so an expected string shows which phrases were picked, in what order and with which
 * numbers. The fixture passes a lookup into the game's language files instead, and reads the same
 * composition as English and Chinese sentences.
 */
#include "game/naming/result/result_text.h"

#include <gtest/gtest.h>

#include <regex>

#include "game/framework/localization/localization_manager.h"
#include "support/framework_fixture.h"

namespace game {
namespace {

using namespace testing_support;

/// Each phrase is its key, with its placeholders shown.
std::string Phrase(const std::string& key) {
  // The number of placeholders follows the key, so that the expected text also shows the
  // arguments: counts of {5, 2, 3, 0} turn this phrase into ResultUI1(5,2).
  if (key == "ResultUI1" || key == "ResultUI6") return key + "({0},{1})";
  if (key == "ResultUI2" || key == "ResultUI7") return key + "({0})";
  return key;
}

TEST(ResultTextTest, NamesAndAnswersEachGetTheirLine) {
  // A blank line parts the names, the answers and the closing ui18. A level without questions
  // leaves the middle part empty but keeps both separators, hence four newlines in a row. When
  // everything is right a single phrase replaces both lines, and no questions count as all
  // answered.
  const std::pair<ResultCounts, std::string> cases[] = {
      {{5, 5, 3, 3}, "ResultUI14\n\n"},
      {{5, 5, 3, 2}, "ResultUI3\n\nResultUI6(3,2)\n\nui18"},
      {{5, 2, 3, 0}, "ResultUI1(5,2)\n\nResultUI7(3)\n\nui18"},
      {{5, 0, 2, 2}, "ResultUI2(5)\n\nResultUI8\n\nui18"},
      {{4, 4, 1, 0}, "ResultUI3\n\nResultUI5\n\nui18"},
      {{4, 3, 1, 1}, "ResultUI1(4,3)\n\nResultUI4\n\nui18"},
      {{4, 3, 0, 0}, "ResultUI1(4,3)\n\n\n\nui18"},
      {{3, 3, 0, 0}, "ResultUI14\n\n"},
  };
  for (const auto& [counts, text] : cases) EXPECT_EQ(ComposeResultText(counts, Phrase), text) << text;
}

TEST(ResultTextTest, TheFinalLevelsHintDependsOnTheNamesTicked) {
  const ResultCounts wrong{5, 5, 3, 1};
  const std::string start = "ResultUI3\n\nResultUI6(3,1)";
  // The level has five names. More than five ticked gives ResultUI11, fewer or no number at all
  // gives ResultUI12, and exactly five adds no hint.
  const std::pair<std::optional<int>, std::string> cases[] = {
      {6, start + "\n\nResultUI11\n\nui18"},
      {9, start + "\n\nResultUI11\n\nui18"},
      {5, start + "\n\nui18"},
      {4, start + "\n\nResultUI12\n\nui18"},
      {0, start + "\n\nResultUI12\n\nui18"},
      {std::nullopt, start + "\n\nResultUI12\n\nui18"},
  };
  for (const auto& [ticked, text] : cases) EXPECT_EQ(ComposeResultText(wrong, Phrase, ticked), text) << text;
}

TEST(ResultTextTest, BrokenPlaceholdersShowThePhraseAsItStands) {
  // The line gets only two numbers, so {5} asks for an argument that is not there and the phrase
  // cannot be filled in.
  const auto broken = [](const std::string& key) { return key == "ResultUI1" ? std::string("{0} of {5}") : key; };
  EXPECT_EQ(ComposeResultText({5, 2, 0, 0}, broken), "{0} of {5}\n\n\n\nui18");
}

/// The phrases as the game ships them.
class ShippedResultTextTest : public FrameworkTest {
 protected:
  ShippedResultTextTest() : FrameworkTest(BuildFolder() + "/content") {
    words = Spawn(R"({"name": "Localization", "components": [{"type": "LocalizationManager",
        "languageFiles": ["Language/Chinese.xml", "Language/English.xml"]}]})")
                .Get<LocalizationManager>();
  }

  std::string Text(const ResultCounts& counts, int language) const {
    return ComposeResultText(counts, [&](const std::string& key) { return words->GetTextByLanguage(key, language); });
  }

  LocalizationManager* words = nullptr;
};

TEST_F(ShippedResultTextTest, TheCountedLinesReadRightForEveryCount) {
  const std::tuple<ResultCounts, std::string, std::string> cases[] = {
      {{3, 1, 3, 1}, "Names right: 1 of 3.\n\nAnswers right: 1 of 3.", "3个名字中对了1个。\n\n3个答案中对了1个。"},
      {{3, 2, 2, 0},
       "Names right: 2 of 3.\n\nAnswers right: none of 2.",
       "3个名字中对了2个。\n\n2个答案中一个也没对。"},
      {{1, 0, 1, 1}, "Names right: none of 1.\n\nThe answer is right.", "1个名字中一个也没对。\n\n答案正确。"},
  };
  // Only the start is compared, because a further line follows unless everything is right.
  for (const auto& [counts, english, chinese] : cases) {
    EXPECT_EQ(Text(counts, 1).substr(0, english.size()), english);
    EXPECT_EQ(Text(counts, 0).substr(0, chinese.size()), chinese);
  }
  // A count of one with a plural, another count with a singular, or "all" said of a single thing.
  const std::regex disagrees(R"(\b1 (names|answers)\b|\b1 of the \d+ \w+ are\b|\bof (the )?1 (names|answers)\b|)"
                             R"(\b([02-9]|\d\d+) (name|answer)\b)",
                             std::regex::icase);
  // Matches a line that begins with one thing and then uses a word for "all"; excluding the
  // newline keeps the match within that line.
  const std::regex all_of_one("(^|\n)1个[^\n]*(全|都)");
  // The right count never passes its total, which gives 44 pairs for the names and 15 for the
  // answers, 660 texts in each language.
  for (int actors = 1; actors <= 8; ++actors) {
    for (int named = 0; named <= actors; ++named) {
      for (int questions = 0; questions <= 4; ++questions) {
        for (int answered = 0; answered <= questions; ++answered) {
          const ResultCounts counts{actors, named, questions, answered};
          const std::string english = Text(counts, 1), chinese = Text(counts, 0);
          EXPECT_FALSE(std::regex_search(english, disagrees)) << english;
          EXPECT_FALSE(std::regex_search(chinese, all_of_one)) << chinese;
          EXPECT_EQ(english.find("Undefined"), std::string::npos) << english;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
