/*
 * Takes input from devices and tests and queues it as changes to InputState, in the order it
 * arrives. Nothing that Input reads changes until a queued change is applied. The fed_held and
 * fed_fingers states and the fed mouse position therefore run ahead of the visible ones: they tell
 * what holds once the whole queue is applied, and new input is compared with them. Each change
 * carries the controls it touches and whether it is mere motion, as opposed to a press, a release
 * or a pad coming or going.
 */
#include "engine/input/input_feed.h"

#include <algorithm>

#include "engine/input/input_state.h"

namespace engine {
namespace {

constexpr float kHeldAmount = 0.5f;

struct FedPointer {
  Vec2 mouse{0};
};

// The last position put in the queue, which may be newer than the one in InputState.
FedPointer& Fed() { return RunWide<FedPointer>(); }

void Feed(std::vector<int> controls, bool is_motion, std::function<void()> apply) {
  TheInput().pending.push_back({std::move(controls), is_motion, std::move(apply)});
}

/// A stick and its two halves move together.
std::vector<std::pair<PadControl, float>> PadParts(PadControl control, float amount) {
  const auto axis_of = [](PadControl half) {
    const int offset = static_cast<int>(half) - static_cast<int>(PadControl::LeftStickLeft);
    // The halves lie in pairs in the order of the axes, so dividing by two finds the axis:
    // RightStickUp has offset 7, and 7 / 2 = 3 leads to RightStickY.
    return static_cast<PadControl>(static_cast<int>(PadControl::LeftStickX) + offset / 2);
  };
  const int number = static_cast<int>(control);
  if (number >= static_cast<int>(PadControl::LeftStickX) && number <= static_cast<int>(PadControl::RightStickY)) {
    const int halves =
        static_cast<int>(PadControl::LeftStickLeft) + 2 * (number - static_cast<int>(PadControl::LeftStickX));
    amount = std::clamp(amount, -1.0f, 1.0f);
    // LeftStickX at -0.7 gives LeftStickLeft 0.7 and LeftStickRight 0, so at most one half is
    // above zero.
    return {{control, amount},
            {static_cast<PadControl>(halves), std::max(0.0f, -amount)},
            {static_cast<PadControl>(halves + 1), std::max(0.0f, amount)}};
  }
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (number >= static_cast<int>(PadControl::LeftStickLeft)) {
    const PadControl axis = axis_of(control);
    const bool positive = (number - static_cast<int>(PadControl::LeftStickLeft)) % 2 == 1;
    // A half is fed as its whole axis: LeftStickLeft at 0.7 becomes LeftStickX at -0.7, which also
    // sets the opposite half to 0.
    return PadParts(axis, positive ? amount : -amount);
  }
  return {{control, amount}};
}

}  // namespace

void InputFeed::SetHeld(InputSource source, bool held) {
  InputState& input = TheInput();
  if (const PadControl* control = std::get_if<PadControl>(&source)) {
    // Pad controls go through SetPad so that their amount and held flag change together.
    SetPad(*control, held ? 1 : 0);
    return;
  }
  const int index = SourceIndex(source);
  const Key* key = std::get_if<Key>(&source);
  if (held && input.fed_held[index]) {
    // A key that is fed as held again is a repeat: it adds a keystroke but no new press. Mouse
    // buttons add nothing.
    if (key) Feed({index}, true, [key = *key] { TheInput().keystrokes.push_back({key, {}}); });
    return;
  }
  if (held == input.fed_held[index]) return;
  // Set at once, not in the queued change, so that the release in Tap is seen as a change even
  // though the press is still waiting.
  input.fed_held[index] = held;
  Feed({index}, false, [index, held, key = key ? *key : Key::None] {
    TheInput().held[index] = held;
    if (held && key != Key::None) TheInput().keystrokes.push_back({key, {}});
  });
}

void InputFeed::Tap(InputSource source) {
  SetHeld(source, true);
  SetHeld(source, false);
}

void InputFeed::SetPad(PadControl control, float amount) {
  if (control == PadControl::None) return;
  InputState& input = TheInput();
  std::vector<int> controls;
  bool is_motion = true;
  const auto parts = PadParts(control, amount);
  for (const auto& [part, value] : parts) {
    const int index = SourceIndex(part);
    const bool held = value >= kHeldAmount;
    // One part that crosses the threshold makes the whole change a press or release. A trigger
    // going from 0.2 to 0.4 is motion; going on to 0.6 is not.
    if (held != input.fed_held[index]) is_motion = false;
    input.fed_held[index] = held;
    controls.push_back(index);
  }
  Feed(std::move(controls), is_motion, [parts] {
    for (const auto& [part, value] : parts) {
      TheInput().pad[static_cast<int>(part)] = value;
      TheInput().held[SourceIndex(part)] = value >= kHeldAmount;
    }
  });
}

void InputFeed::AttachPad(std::string name) {
  Feed({InputState::kPads}, false, [name = std::move(name)] {
    // Added before the callbacks are told, so that they already find the name in the list.
    TheInput().pad_names.push_back(name);
    TheInput().pad_attached(name);
  });
}

void InputFeed::DetachPad(std::string name) {
  Feed({InputState::kPads}, false, [name = std::move(name)] {
    std::vector<std::string>& names = TheInput().pad_names;
    // Removes one entry only, so a second pad of the same name stays listed.
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
  });
}

// The motion is measured from the last fed position; using the visible one would count moves still
// in the queue again.
void InputFeed::MoveMouseTo(Vec2 position) { MoveMouse(position, position - Fed().mouse); }

void InputFeed::MoveMouse(Vec2 position, Vec2 motion) {
  Fed().mouse = position;
  Feed({InputState::kPointer}, true, [position, motion] {
    InputState& input = TheInput();
    input.mouse = position;
    // Motions add up: moves of 5 and 3 applied together give 8, while the position is just the
    // last one.
    input.mouse_delta += motion;
    input.pointer_in_window = true;
  });
}

void InputFeed::LeaveWindow() {
  Feed({InputState::kPointer}, true, [] { TheInput().pointer_in_window = false; });
}

void InputFeed::TurnWheel(float notches) {
  Feed({InputState::kPointer}, true, [notches] { TheInput().wheel += notches; });
}

void InputFeed::SetFinger(int finger, Vec2 position, bool down) {
  if (finger <= 0) {
    // The move is queued before the button, so the press happens at the finger's position and not
    // at the old one.
    MoveMouseTo(position);
    SetHeld(MouseButton::Left, down);
    return;
  }
  InputState& input = TheInput();
  // Landing and lifting are changes; a finger that moves while down is motion.
  const bool changes = input.fed_fingers[finger] != down;
  input.fed_fingers[finger] = down;
  Feed({InputState::kFingers + finger}, !changes, [finger, position, down] {
    Finger& state = TheInput().fingers[finger];
    // A landing starts from its own position, so the distance from where the finger was last
    // lifted is not taken for movement.
    if (down && !state.down) state.last_position = position;
    state.position = position;
    state.down = down;
  });
}

void InputFeed::TypeText(std::string text) {
  // Typed text travels as a keystroke without a key, in the same list as key presses, which keeps
  // the two in order.
  Feed({InputState::kText}, true, [text = std::move(text)] { TheInput().keystrokes.push_back({Key::None, text}); });
}

void InputFeed::Compose(std::string text) {
  // Replaces the composition instead of adding to it, so an empty text ends it.
  Feed({InputState::kText}, true, [text = std::move(text)] { TheInput().composition = text; });
}

}  // namespace engine
