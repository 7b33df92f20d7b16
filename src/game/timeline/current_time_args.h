#pragma once

#include "game/framework/events/ui_fallback.h"

namespace game {

/// What the named callback "CurrentTime" carries after a seek.
struct CurrentTimeArgs : EventArgs {
  /// Story time in whole seconds.
  int CurrentTime = 0;
};

}  // namespace game
