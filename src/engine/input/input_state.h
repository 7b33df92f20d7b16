#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/input/action_set.h"
#include "engine/input/input.h"
#include "engine/scene/run_wide.h"

// The state behind Input and InputFeed. The UI reads keystrokes and the pointer's presence from here.
namespace engine {

/// A key that went down or repeated, or text that was typed. Text editing takes these in order.
struct Keystroke {
  Key key = Key::None;
  std::string text;
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);
inline constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Count);
inline constexpr int kPadControlCount = static_cast<int>(PadControl::Count);
inline constexpr int kSourceCount = kKeyCount + kMouseButtonCount + kPadControlCount;

/// Every source has one number, keys first, then mouse buttons, then pad controls.
int SourceIndex(InputSource source);

struct Finger {
  Vec2 position{0};
  Vec2 last_position{0};
  bool down = false;
  bool was_down = false;
};

/// One thing fed in, waiting for its frame.
struct InputChange {
  /// Several controls when one change moves more than one, such as a press that also places the pointer.
  std::vector<int> controls;
  /// A move or a repeat, which may follow another of its kind in the same frame.
  bool is_motion = false;
  std::function<void()> apply;
};

struct InputState {
  /// Controls beyond the sources.
  static constexpr int kPointer = kSourceCount;
  static constexpr int kText = kSourceCount + 1;
  static constexpr int kPads = kSourceCount + 2;
  static constexpr int kFingers = kSourceCount + 3;

  void Settle();
  std::vector<Touch> MakeTouches() const;

  std::bitset<kSourceCount> held, was_held;
  std::array<float, kPadControlCount> pad{};
  Vec2 mouse{0};
  Vec2 mouse_delta{0};
  float wheel = 0;
  /// Cleared when the pointer leaves the window, set again when it moves.
  bool pointer_in_window = true;
  std::map<int, Finger> fingers;
  std::vector<Touch> touches;
  std::vector<std::string> pad_names;
  CallbackList<const std::string&> pad_attached;
  std::vector<Keystroke> keystrokes;
  std::string composition;
  /// A text field has the focus, and keys are kept from the action sets.
  bool keyboard_taken = false;

  std::deque<InputChange> pending;
  /// What has been fed so far, including what still waits: tells a press from a repeat.
  std::bitset<kSourceCount> fed_held;
  std::map<int, bool> fed_fingers;
  std::vector<Ref<ActionSet>> action_sets;
};

InputState& TheInput();

}  // namespace engine
