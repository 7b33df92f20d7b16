#include "engine/input/input.h"

namespace engine {

// TODO: the input module reports key and button presses; until then no key is ever pressed.
bool Input::WasAnyKeyPressed() { return false; }

}  // namespace engine
