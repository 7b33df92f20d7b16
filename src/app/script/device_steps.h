#pragma once

#include <string_view>

#include "app/script/steps.h"

namespace app {

/// The steps that stand in for the player's devices: pointer, keys, text, pad, monkey and screenshot. Null for another
/// verb.
StepAction FindDeviceStep(std::string_view verb);

}  // namespace app
