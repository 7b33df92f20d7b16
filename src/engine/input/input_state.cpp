/*
 * Turns the queued input changes into the state of one frame. Settle first moves the current state
 * into the fields for the last frame, then applies changes from the front of the queue until one
 * touches a control that has already changed, and finally derives the touches. That order matters,
 * since a touch's phase comes from comparing the new state with the last one.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <set>

#include "engine/scene/run_wide.h"

namespace engine {

int SourceIndex(InputSource source) {
  if (const Key* key = std::get_if<Key>(&source)) return static_cast<int>(*key);
  if (const MouseButton* button = std::get_if<MouseButton>(&source)) return kKeyCount + static_cast<int>(*button);
  return kKeyCount + kMouseButtonCount + static_cast<int>(std::get<PadControl>(source));
}

InputState& TheInput() { return RunWide<InputState>(); }

void InputState::Settle() {
  was_held = held;
  mouse_delta = Vec2(0);
  wheel = 0;
  keystrokes.clear();
  for (auto& [number, finger] : fingers) {
    finger.was_down = finger.down;
    finger.last_position = finger.position;
  }
  // A lifted finger stays for one frame with was_down set, so that its Ended touch is seen, and is
  // dropped here in the next.
  std::erase_if(fingers, [](const auto& entry) { return !entry.second.down && !entry.second.was_down; });

  // A control that has changed in this frame takes its next change, and everything after it, in the next one.
  // Moves and repeats may follow each other in one frame.
  std::set<int> edges;
  while (!pending.empty()) {
    InputChange& change = pending.front();
    if (std::ranges::any_of(change.controls, [&](int control) { return edges.contains(control); })) break;
    if (!change.is_motion) edges.insert(change.controls.begin(), change.controls.end());
    // The function is moved out before the pop, which destroys the entry that `change` refers to.
    const std::function<void()> apply = std::move(change.apply);
    pending.pop_front();
    apply();
  }
  touches = MakeTouches();
}

std::vector<Touch> InputState::MakeTouches() const {
  const auto phase_of = [](bool down, bool was_down, Vec2 delta) {
    if (down && !was_down) return TouchPhase::Began;
    if (!down) return TouchPhase::Ended;
    return delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
  };
  std::vector<Touch> result;
  const int left = SourceIndex(MouseButton::Left);
  // The left button counts as touch 0, and is still listed in the frame of its release so that it
  // can end.
  if (held[left] || was_held[left]) {
    result.push_back({0, phase_of(held[left], was_held[left], mouse_delta), mouse, mouse_delta});
  }
  for (const auto& [number, finger] : fingers) {
    if (!finger.down && !finger.was_down) continue;
    const Vec2 delta = finger.position - finger.last_position;
    result.push_back({number, phase_of(finger.down, finger.was_down, delta), finger.position, delta});
  }
  return result;
}

}  // namespace engine
