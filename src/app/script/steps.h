#pragma once

#include <string_view>

#include "app/script/step_run.h"
#include "engine/core/routine.h"

namespace app {

/// What a verb does. It runs between frames, and the only thing it can `co_await` is NextFrame or another routine.
using StepAction = engine::Routine (*)(StepRun& run);

/// Null for an unknown verb.
StepAction FindStepAction(std::string_view verb);

}  // namespace app
