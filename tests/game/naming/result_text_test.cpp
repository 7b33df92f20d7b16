#include "game/naming/result/result_text.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Each phrase is its key, with its placeholders shown.
std::string Phrase(const std::string& key) {
  if (key == "ResultUI1" || key == "ResultUI6") return key + "({0},{1})";
  if (key == "ResultUI2" || key == "ResultUI7") return key + "({0})";
  return key;
}

TEST(ResultTextTest, NamesAndAnswersEachGetTheirLine) {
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
  const auto broken = [](const std::string& key) { return key == "ResultUI1" ? std::string("{0} of {5}") : key; };
  EXPECT_EQ(ComposeResultText({5, 2, 0, 0}, broken), "{0} of {5}\n\n\n\nui18");
}

}  // namespace
}  // namespace game
