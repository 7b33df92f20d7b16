#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/script/step_run.h"
#include "engine/core/value.h"

namespace app {

/// Says why the condition does not hold right now; nothing when it does.
using Condition = std::function<std::optional<std::string>()>;

/// Takes the words of a condition: scene, shown, hidden, log (a text the log has had since the script began), unlogged
/// (one it has not had), field, or one of the layout's: inside, level, apart, centred and tidy-wraps.
Condition ReadCondition(StepRun& run);

/// The word as JSON, or else as a text.
engine::Value ValueOfWord(const std::string& word);

}  // namespace app
