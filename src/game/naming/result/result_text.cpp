/*
 * Builds the text of the result panel from the counts of one scoring. A solved level gets a single
 * phrase; otherwise a line on the names and a line on the answers are joined, and an optional
 * remark and a closing phrase follow. No state is kept, and all wording comes through the `phrase`
 * callback.
 */
#include "game/naming/result/result_text.h"

#include <fmt/format.h>

namespace game {

namespace {

/// A phrase with its numbers filled in; a phrase whose placeholders are broken is shown as it stands.
std::string Fill(const std::string& text, int first, int second = 0) {
  // The phrase is known only at run time, so a bad placeholder shows up as an exception here.
  // Surplus arguments are ignored, which lets phrases with one number leave out `second`.
  try {
    return fmt::format(fmt::runtime(text), first, second);
  } catch (const fmt::format_error&) {
    return text;
  }
}

std::string NamesLine(const ResultCounts& counts, const std::function<std::string(const std::string&)>& phrase) {
  if (counts.named_right == counts.actors) return phrase("ResultUI3");
  if (counts.named_right > 0) return Fill(phrase("ResultUI1"), counts.actors, counts.named_right);
  return Fill(phrase("ResultUI2"), counts.actors);
}

// The single question is handled first, as it has its own pair of phrases. With 3 questions and 1
// right, ResultUI6 is filled with 3, then 1.
std::string AnswersLine(const ResultCounts& counts, const std::function<std::string(const std::string&)>& phrase) {
  if (counts.questions == 1) return phrase(counts.answered_right == 1 ? "ResultUI4" : "ResultUI5");
  if (counts.questions < 2) return {};
  if (counts.answered_right == counts.questions) return phrase("ResultUI8");
  if (counts.answered_right > 0) return Fill(phrase("ResultUI6"), counts.questions, counts.answered_right);
  return Fill(phrase("ResultUI7"), counts.questions);
}

}  // namespace

std::string ComposeResultText(const ResultCounts& counts, const std::function<std::string(const std::string&)>& phrase,
                              std::optional<std::optional<int>> ticked_names) {
  std::string text =
      counts.AllRight() ? phrase("ResultUI14") : NamesLine(counts, phrase) + "\n\n" + AnswersLine(counts, phrase);
  // The outer optional says whether to remark at all, the inner one holds the count. No count
  // reads like 4 or fewer, and exactly 5 adds nothing.
  if (ticked_names) {
    const std::optional<int> ticked = *ticked_names;
    if (!ticked || *ticked <= 4) {
      text += "\n\n" + phrase("ResultUI12");
    } else if (*ticked >= 6) {
      text += "\n\n" + phrase("ResultUI11");
    }
  }
  text += "\n\n";
  if (!counts.AllRight()) text += phrase("ui18");
  return text;
}

}  // namespace game
