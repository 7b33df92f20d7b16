#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

/// What one scoring of a level found.
struct ResultCounts {
  int actors = 0;
  int named_right = 0;
  int questions = 0;
  int answered_right = 0;

  bool AllRight() const { return named_right == actors && answered_right == questions; }
};

/// The result text, from the phrases of the language files. `ticked_names` is given once a final level has been got
/// wrong three times: how many names its first question of several names has ticked, or nothing without one.
std::string ComposeResultText(const ResultCounts& counts, const std::function<std::string(const std::string&)>& phrase,
                              std::optional<std::optional<int>> ticked_names = std::nullopt);

}  // namespace game
