// TODO: placeholders until the input devices land; weak, so that their own definitions replace them. Delete this file
// then.
#include "engine/input/input.h"

namespace engine {

[[gnu::weak]] bool Input::IsAnyKeyHeld() { return false; }
[[gnu::weak]] bool Input::WasReleased(InputSource) { return false; }

}  // namespace engine
