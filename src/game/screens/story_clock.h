#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The time of day at which a level's story begins, read from its text "hh:mm:ss AM".
struct StoryClock {
  /// Seconds since midnight; a part that is not a number counts as 0.
  double base_seconds = 0;
  std::string meridiem;
};

/// Nothing unless the text has exactly 11 characters.
std::optional<StoryClock> ParseClockText(std::string_view text);

}  // namespace game
