/*
 * Answers questions about named buttons and axes from the state of single sources. Two fixed
 * tables map a name to its sources: a button query finds its entry and asks whether any source
 * passes a test, while Axis weighs the keys against the stick. Axis hands a name it does not know
 * to the button query, so that is also where an unknown name gets reported.
 */
#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"

// The named buttons and axes that content and code may ask for.
namespace engine {
namespace {

constexpr float kMouseAxisPerPixel = 0.1f;

struct NamedButton {
  std::string_view name;
  std::vector<InputSource> sources;
};

// The table is built on the first call and stays unchanged, so the pointers that FindButton
// returns into it remain valid.
const std::vector<NamedButton>& Buttons() {
  static const std::vector<NamedButton> buttons{
      {"Fire1", {Key::LeftControl, MouseButton::Left, PadControl::South}},
      {"Fire2", {Key::LeftAlt, MouseButton::Right, PadControl::East}},
      {"Fire3", {Key::LeftShift, MouseButton::Middle, PadControl::West}},
      {"Jump", {Key::Space, PadControl::North}},
      {"Submit", {Key::Return, Key::Space, PadControl::South}},
      {"Cancel", {Key::Escape, PadControl::East}},
      // A pad's buttons by number, in the order most pads report them, and the names of a pad with shapes on its
      // face buttons. The engine reads one pad, so only pad 1 has names of the second kind.
      {"joystick button 0", {PadControl::South}},
      {"joystick button 1", {PadControl::East}},
      {"joystick button 2", {PadControl::West}},
      {"joystick button 3", {PadControl::North}},
      {"joystick button 4", {PadControl::LeftBumper}},
      {"joystick button 5", {PadControl::RightBumper}},
      {"joystick button 6", {PadControl::Back}},
      {"joystick button 7", {PadControl::Start}},
      {"joystick button 8", {PadControl::LeftStickButton}},
      {"joystick button 9", {PadControl::RightStickButton}},
      {"joystick button 10", {PadControl::LeftTrigger}},
      {"joystick button 11", {PadControl::RightTrigger}},
      {"Cross_1", {PadControl::South}},
      {"Circle_1", {PadControl::East}},
      {"Square_1", {PadControl::West}},
      {"Triangle_1", {PadControl::North}},
      {"L1_1", {PadControl::LeftBumper}},
      {"R1_1", {PadControl::RightBumper}},
      {"L3_1", {PadControl::LeftStickButton}},
      {"R3_1", {PadControl::RightStickButton}},
      {"TouchPad_1", {PadControl::TouchPad}},
      {"Options_1", {PadControl::Start}},
  };
  return buttons;
}

/// Negative, then positive. A pad's own axes count down as positive, as pads report them; the d-pad's count up.
struct NamedAxis {
  std::string_view name;
  std::vector<InputSource> negative, positive;
  PadControl stick;
  // Flips the stick for names that count the other way: with no keys held, LeftStickY at 0.5 reads
  // as 0.5 under "Vertical" and as -0.5 under "NX_LeftStick_Y".
  float stick_sign = 1;
};

const std::vector<NamedAxis>& Axes() {
  static const std::vector<NamedAxis> axes{
      {"Horizontal",
       {Key::A, Key::Left, PadControl::DPadLeft},
       {Key::D, Key::Right, PadControl::DPadRight},
       PadControl::LeftStickX},
      {"Vertical",
       {Key::S, Key::Down, PadControl::DPadDown},
       {Key::W, Key::Up, PadControl::DPadUp},
       PadControl::LeftStickY},
      {"NX_Direction_X", {PadControl::DPadLeft}, {PadControl::DPadRight}, PadControl::None},
      {"NX_Direction_Y", {PadControl::DPadDown}, {PadControl::DPadUp}, PadControl::None},
      {"NX_LeftStick_X", {}, {}, PadControl::LeftStickX},
      {"NX_LeftStick_Y", {}, {}, PadControl::LeftStickY, -1},
      {"NX_RightStick_X", {}, {}, PadControl::RightStickX},
      {"NX_RightStick_Y", {}, {}, PadControl::RightStickY, -1},
      {"joystick 1 analog 0", {}, {}, PadControl::LeftStickX},
      {"joystick 1 analog 1", {}, {}, PadControl::LeftStickY, -1},
      // The right trigger counts pressed as negative there, which its readers undo.
      {"joystick 1 analog 2", {}, {}, PadControl::RightTrigger, -1},
      {"joystick 1 analog 3", {}, {}, PadControl::RightStickX},
      {"joystick 1 analog 4", {}, {}, PadControl::RightStickY, -1},
      {"joystick 1 analog 5", {PadControl::DPadLeft}, {PadControl::DPadRight}, PadControl::None},
      {"joystick 1 analog 6", {PadControl::DPadDown}, {PadControl::DPadUp}, PadControl::None},
      {"joystick 1 analog 7", {}, {}, PadControl::LeftTrigger},
  };
  return axes;
}

const NamedButton* FindButton(std::string_view name) {
  const auto found = std::ranges::find(Buttons(), name, &NamedButton::name);
  return found == Buttons().end() ? nullptr : &*found;
}

void ReportUnknown(std::string_view name) {
  struct Reported {
    std::set<std::string, std::less<>> names;
  };
  // emplace tells whether the name was new, so a name asked for in every frame is logged once and
  // not over and over.
  if (RunWide<Reported>().names.emplace(name).second) LogError("There is no input axis or button named {}", name);
}

template <class Test>
bool AnyOf(std::string_view name, Test test) {
  // An unknown name counts as a button that is never down, so callers need no check of their own.
  const NamedButton* button = FindButton(name);
  if (!button) {
    ReportUnknown(name);
    return false;
  }
  return std::ranges::any_of(button->sources, test);
}

}  // namespace

float Input::Axis(std::string_view name) {
  // The mouse axes return before the clamp below, so they can leave the range from -1 to 1: a
  // motion of 30 pixels in a frame gives 3.
  if (name == "Mouse X") return MouseDelta().x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return MouseDelta().y * kMouseAxisPerPixel;
  if (name == "Mouse ScrollWheel") return MouseWheel() * kMouseAxisPerPixel;
  const auto axis = std::ranges::find(Axes(), name, &NamedAxis::name);
  if (axis != Axes().end()) {
    // The strongest source decides, so holding both D and the right arrow gives no more than one
    // of them.
    const auto most = [](const std::vector<InputSource>& sources) {
      float amount = 0;
      for (const InputSource& source : sources) amount = std::max(amount, Amount(source));
      return amount;
    };
    // Opposite directions cancel out: amounts of 1 on both sides give 0.
    const float keys = most(axis->positive) - most(axis->negative);
    const float stick = axis->stick == PadControl::None ? 0 : axis->stick_sign * Amount(axis->stick);
    // The larger deflection wins and the two are not added up. Keys at 1 beat a stick at -0.4, a
    // stick at 0.5 beats idle keys, and a tie goes to the keys.
    return std::clamp(std::abs(stick) > std::abs(keys) ? stick : keys, -1.0f, 1.0f);
  }
  // A button's name works as an axis too, reading 1 while held and 0 otherwise.
  return IsButtonHeld(name) ? 1 : 0;
}

bool Input::IsButtonHeld(std::string_view name) {
  return AnyOf(name, [](const InputSource& source) { return IsHeld(source); });
}

// A button with several sources is pressed as a whole. When Space already holds "Jump" down,
// pressing the pad's North button as well is no second press.
bool Input::WasButtonPressed(std::string_view name) {
  if (!AnyOf(name, [](const InputSource& source) { return WasPressed(source); })) return false;
  // Another of its sources already held it down.
  const NamedButton& button = *FindButton(name);
  // Only a source held since the last frame blocks the press. Two sources that go down together in
  // one frame still count as a press.
  return std::ranges::none_of(button.sources, [](const InputSource& source) {
    return IsHeld(source) && !WasPressed(source) && TheInput().was_held[SourceIndex(source)];
  });
}

// The button is released when its last source goes up: letting go of Space while North is still
// held reports nothing until North is up as well.
bool Input::WasButtonReleased(std::string_view name) {
  return AnyOf(name, [](const InputSource& source) { return WasReleased(source); }) && !IsButtonHeld(name);
}

}  // namespace engine
