#include "engine/input/action_set.h"
#include "engine/input/filtered_direction.h"
#include "engine/input/input.h"
#include "engine/scene/run_wide.h"

namespace engine {

// TODO: the input module reports key and button presses; until then no key is ever pressed.
bool Input::WasAnyKeyPressed() { return false; }

// TODO: the devices' state and the named actions, for the level's keys and pads.
bool Input::IsHeld(InputSource) { return false; }
bool Input::WasPressed(InputSource) { return false; }
bool Input::WasReleased(InputSource) { return false; }
bool Input::IsAnyKeyHeld() { return false; }
Vec2 Input::MousePosition() { return Vec2(0); }
const std::vector<Touch>& Input::Touches() {
  static const std::vector<Touch> kNone;
  return kNone;
}
Vec2 Input::LeftStick() { return Vec2(0); }
Vec2 Input::DPad() { return Vec2(0); }
const std::vector<std::string>& Input::PadNames() {
  static const std::vector<std::string> kNone;
  return kNone;
}
CallbackList<const std::string&>& Input::PadAttached() { return RunWide<CallbackList<const std::string&>>(); }
float Input::Axis(std::string_view) { return 0; }
bool Input::IsButtonHeld(std::string_view) { return false; }
bool Input::WasButtonPressed(std::string_view) { return false; }
bool Input::WasButtonReleased(std::string_view) { return false; }
void Action::AddBinding(InputSource source) { bindings_.push_back(source); }
void TwoAxisAction::ClearState() {}
ActionSet::ActionSet() = default;
Action& ActionSet::Add(std::string name) { return actions_.emplace_back(std::move(name)); }
std::string ActionSet::SaveBindings() const { return {}; }
void ActionSet::LoadBindings(std::string_view) {}
void FilteredDirection::Feed(Vec2, float) {}

}  // namespace engine
