/*
 * Turns the state of a device into steps, spaced actions and a current entry for the handlers
 * built on it. Process adds real time to the delay and then lets ReadDevice poll; Acts spends that
 * delay, so moves and clicks that go through it share one pace. In the list handler `current` is
 * the entry wanted and `shown_` the one last hovered, and ShowCurrent brings the two together.
 */
#include "game/input/handlers/input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/lists.h"
#include "engine/scene/run_wide.h"
#include "game/input/handlers/entry_actions.h"

namespace game {

void InputModule::Dispose() { InputModuleManager::Pop(this); }

void InputModule::Process() {
  if (!input) return;
  delay += engine::Time().unscaled_delta;
  ReadDevice();
}

void InputModule::SetInputInterface(InputInterface* i, InputModuleManager* p) {
  input = i;
  pointer = p;
}

// The delay is spent only on success, so a chain of calls in one frame can try several keys, and
// the first that acts blocks those after it.
bool InputModule::Acts(bool wanted, float after) {
  if (!wanted || delay <= after) return false;
  delay = 0;
  return true;
}

// Up is negative y on the pad but positive y on the stick, hence the opposite signs in the two
// tests.
int InputModule::VerticalStep() const {
  if (!input) return 0;
  const engine::Vec2 pad = input->direction();
  const engine::Vec2 stick = input->leftstick();
  if (pad.y < -kPush || stick.y > kPush) return -1;
  if (pad.y > kPush || stick.y < -kPush) return 1;
  return 0;
}

int InputModule::HorizontalStep(float threshold) const {
  if (!input) return 0;
  const engine::Vec2 pad = input->direction();
  const engine::Vec2 stick = input->leftstick();
  if (pad.x < -threshold || stick.x < -threshold) return -1;
  if (pad.x > threshold || stick.x > threshold) return 1;
  return 0;
}

// The callback keeps the address of `current` and is bound to this, so the variable must live as
// long as the handler. A second call for the same object replaces its earlier callbacks.
void InputModule::FollowPointer(engine::SceneObject* object, int& current, int index) {
  if (!object) return;
  auto& relay = object->GetOrAdd<TouchPointer>();
  int* target = &current;
  const engine::Callback<const engine::PointerEvent&> follow{
      this, [target, index](const engine::PointerEvent&) { *target = index; }};
  relay.on_click = follow;
  relay.on_enter = follow;
}

void ListInputModule::OnPush() { current = -1; }

bool ListInputModule::Begin() {
  if (engine::IsActive(Current())) return true;
  for (int i = 0; i < engine::Count(entries_); ++i) {
    if (!engine::IsActive(entries_[i].Get())) continue;
    current = i;
    ShowCurrent();
    return true;
  }
  return false;
}

bool ListInputModule::Move(int step) {
  if (step == 0 || entries_.empty() || !Acts(true)) return false;
  const int count = engine::Count(entries_);
  int next = current < 0 ? 0 : current;
  for (int tries = 0; tries < count; ++tries) {
    // The added count keeps the index from going negative: with 4 entries, a step of -1 from 0
    // gives (-1 + 4) % 4 = 3.
    next = ((next + step) % count + count) % count;
    if (engine::IsActive(entries_[next].Get())) break;
  }
  // After a full round without success `next` is back where it began, so that entry is tested once
  // more before it is taken.
  if (!engine::IsActive(entries_[next].Get())) return false;
  current = next;
  ShowCurrent();
  return true;
}

void ListInputModule::ShowCurrent() {
  engine::SceneObject* now = Current();
  if (!now) return;
  // Hover events go out only when the entry changes, while the selection is renewed on each call.
  if (shown_.Get() != now) {
    LeaveEntry(shown_.Get());
    HoverEntry(now);
    shown_ = now;
  }
  engine::Select(now);
}

void ListInputModule::RelayEntries() {
  for (int i = 0; i < engine::Count(entries_); ++i) FollowPointer(entries_[i].Get(), current, i);
}

}  // namespace game
