/*
 * Reads a script file line by line into one flat list of steps. Each line is trimmed, split into
 * words and checked against the known verbs, so a misspelt step is reported before anything is
 * played. An include is read on the spot by the same function, which puts its steps between those
 * before and after it.
 */
#include "app/script/script.h"

#include <filesystem>

#include "app/options.h"
#include "app/script/steps.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace app {

namespace {

constexpr int kDeepestInclude = 16;

/// Splits at blanks outside double quotes. Inside them, a backslash takes the next character as it is.
std::vector<std::string> WordsOf(std::string_view line, const std::string& place) {
  std::vector<std::string> words;
  bool quoted = false;
  bool in_word = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!quoted && (line[i] == ' ' || line[i] == '\t')) {
      in_word = false;
      continue;
    }
    // A # opens a comment only at the start of a word: a#b stays whole.
    if (!in_word && line[i] == '#') break;
    // The opening quotation mark already starts the word, so "" gives an empty word and a"b c"d
    // gives the single word ab cd.
    if (!std::exchange(in_word, true)) words.emplace_back();
    if (line[i] == '"') {
      quoted = !quoted;
    } else {
      words.back() += line[quoted && line[i] == '\\' && i + 1 < line.size() ? ++i : i];
    }
  }
  if (quoted) throw LaunchError(place + ": a quotation is not closed");
  return words;
}

void ReadInto(Script& script, const std::filesystem::path& path, int depth) {
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) throw LaunchError("the script " + path.string() + " cannot be read");

  int number = 0;
  bool first = true;
  for (const std::string& line : engine::Split(*text, '\n')) {
    Step step{fmt::format("{}:{}", path.string(), ++number), std::string(engine::Trim(line))};
    step.words = WordsOf(step.line, step.place);
    if (step.words.empty()) continue;
    step.verb = step.words.front();
    step.words.erase(step.words.begin());

    // Blank and comment lines leave first set, so options may follow them. In an included script
    // the line is accepted but has no effect.
    if (step.verb == "options" && first) {
      if (depth == 0) script.options = step.words;
    } else if (step.verb == "include" && step.words.size() == 1) {
      if (depth == kDeepestInclude) throw LaunchError(step.place + ": the includes go in a circle");
      // The path is relative to the folder of the including script, not to the working directory.
      ReadInto(script, path.parent_path() / step.words[0], depth + 1);
    } else if (FindStepAction(step.verb)) {
      script.steps.push_back(std::move(step));
    } else {
      throw LaunchError(step.place + ": this is no step: " + step.line);
    }
    first = false;
  }
}

}  // namespace

Script ReadScript(const std::string& path) {
  Script script;
  ReadInto(script, path, 0);
  return script;
}

}  // namespace app
