#include "engine/input/input.h"

namespace engine {

// TODO: the input module reports key and button presses; until then no key is ever pressed.
bool Input::WasAnyKeyPressed() { return false; }
bool Input::WasPressed(InputSource /*source*/) { return false; }
Vec2 Input::MousePosition() { return Vec2(0); }
bool Input::WasReleased(InputSource /*source*/) { return false; }
bool Input::IsHeld(InputSource /*source*/) { return false; }
Vec2 Input::MouseDelta() { return Vec2(0); }

}  // namespace engine
