/*
 * Answers questions about the devices from the shared InputState, which the changes queued by
 * InputFeed fill in. Keys, mouse buttons and pad controls share one range of indices, given by
 * SourceIndex, for the held flags. Presses and releases are found by comparing those flags with
 * the ones in was_held.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"

namespace engine {
namespace {

bool IsPadButton(int index) {
  const int first = SourceIndex(PadControl::South);
  // Relies on the order of PadControl: everything from South to DPadUp is a button, with triggers
  // and sticks after it.
  return index >= first && index <= SourceIndex(PadControl::DPadUp);
}

/// Keys, mouse buttons and pad buttons; not triggers or sticks.
bool IsAnyKey(int index) { return index < SourceIndex(PadControl::None) || IsPadButton(index); }

template <class Test>
bool AnySource(Test test) {
  // Walks the indices of all devices, so the test has to pick out the kinds it wants.
  for (int index = 0; index < kSourceCount; ++index) {
    if (test(index)) return true;
  }
  return false;
}

// The amounts are indexed by the control's own number, not by SourceIndex as the held flags are.
float PadAmount(PadControl control) { return TheInput().pad[static_cast<int>(control)]; }

}  // namespace

bool Input::IsHeld(InputSource source) { return TheInput().held[SourceIndex(source)]; }

bool Input::WasPressed(InputSource source) {
  const InputState& input = TheInput();
  const int index = SourceIndex(source);
  return input.held[index] && !input.was_held[index];
}

bool Input::WasReleased(InputSource source) {
  const InputState& input = TheInput();
  const int index = SourceIndex(source);
  return !input.held[index] && input.was_held[index];
}

float Input::Amount(InputSource source) {
  // Pad controls keep their analog value, so a trigger at 0.3 gives 0.3 although it is not held,
  // and a stick axis can give a negative amount.
  if (const PadControl* control = std::get_if<PadControl>(&source)) return PadAmount(*control);
  return IsHeld(source) ? 1 : 0;
}

bool Input::IsAnyKeyHeld() {
  return AnySource([](int index) { return IsAnyKey(index) && TheInput().held[index]; });
}

bool Input::WasAnyKeyPressed() {
  const InputState& input = TheInput();
  // Each control is compared with its own past, so a new key counts even while another one stays
  // down.
  return AnySource([&](int index) { return IsAnyKey(index) && input.held[index] && !input.was_held[index]; });
}

bool Input::WasAnyPadButtonPressed() {
  const InputState& input = TheInput();
  return AnySource([&](int index) { return IsPadButton(index) && input.held[index] && !input.was_held[index]; });
}

Vec2 Input::MousePosition() { return TheInput().mouse; }

Vec2 Input::MouseDelta() { return TheInput().mouse_delta; }

float Input::MouseWheel() { return TheInput().wheel; }

const std::vector<Touch>& Input::Touches() { return TheInput().touches; }

Vec2 Input::LeftStick() { return {PadAmount(PadControl::LeftStickX), PadAmount(PadControl::LeftStickY)}; }

Vec2 Input::DPad() {
  // Opposite directions cancel out. A diagonal gives (1, 1) and is not shortened to length 1.
  return {Amount(PadControl::DPadRight) - Amount(PadControl::DPadLeft),
          Amount(PadControl::DPadUp) - Amount(PadControl::DPadDown)};
}

const std::vector<std::string>& Input::PadNames() { return TheInput().pad_names; }

CallbackList<const std::string&>& Input::PadAttached() { return TheInput().pad_attached; }

}  // namespace engine
