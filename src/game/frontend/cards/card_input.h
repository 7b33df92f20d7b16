#pragma once

#include "engine/input/input.h"

namespace game {

/// What the cards take as "go on": a pad button, a key pressed in this frame, or the left mouse button held.
inline bool AnyCardInput() {
  return engine::Input::WasAnyPadButtonPressed() || engine::Input::WasPressed(engine::PadControl::Start) ||
         engine::Input::WasAnyKeyPressed() || engine::Input::IsHeld(engine::MouseButton::Left);
}

}  // namespace game
