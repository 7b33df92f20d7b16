/*
 * Compares the pairs of this step with those of the last one and sends enter, stay and exit
 * notices from the difference. Step swaps the two lists, drops pairs whose colliders have left the
 * roster, and rebuilds the current list before it tells anyone. Lookups are binary searches, so
 * they rely on the roster being in order of serial.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

#include "engine/scene/roster.h"

namespace engine {

void TriggerTracker::Step() {
  std::swap(pairs_, previous_);
  ForgetDeparted();
  FindPairs();
  // A new contact gets its enter and its first stay in the same step.
  for (const Pair& pair : pairs_) {
    if (pair.touching && !IsTouching(previous_, pair)) Tell(pair, &TriggerListener::OnTriggerEnter);
  }
  for (const Pair& pair : pairs_) {
    if (pair.touching) Tell(pair, &TriggerListener::OnTriggerStay);
  }
  for (const Pair& pair : previous_) {
    if (pair.touching && !IsTouching(pairs_, pair)) Tell(pair, &TriggerListener::OnTriggerExit);
  }
}

// The colliders of an earlier step may be gone, so they are looked up by serial before their pointers are used.
void TriggerTracker::ForgetDeparted() {
  const std::vector<Collider*>& colliders = Roster<Collider>::Members();
  const auto present = [&](int serial) {
    return std::ranges::binary_search(colliders, serial, {}, &Collider::serial_);
  };
  // A pair dropped here gets no exit notice.
  std::erase_if(previous_,
                [&](const Pair& pair) { return !present(pair.serials.first) || !present(pair.serials.second); });
}

void TriggerTracker::FindPairs() {
  const std::vector<Collider*>& colliders = Roster<Collider>::Members();
  pairs_.clear();
  // This is finished for the whole roster first, because the loops below read shapes, listeners
  // and moved flags directly.
  for (Collider* collider : colliders) {
    collider->WorldShape();
    collider->RefreshListeners();
  }
  // Walking the same sorted roster twice yields sorted pairs: with listeners on 3 and 8 among 3, 5
  // and 8, that can be (3, 5), (3, 8), (8, 3).
  for (Collider* listening : colliders) {
    if (listening->listeners_.empty()) continue;
    const Bounds bounds = listening->shape_.GetBounds();
    for (Collider* other : colliders) {
      if (!bounds.Overlaps(other->shape_.GetBounds())) continue;
      if (!(listening->is_trigger || other->is_trigger) || &other->object() == &listening->object()) continue;
      Pair pair{{listening->serial_, other->serial_}, listening, other, false};
      // While neither collider has moved, the last answer still holds and spares the exact test.
      // That is why pairs that do not touch are stored too.
      const Pair* known = listening->moved_ || other->moved_ ? nullptr : Find(previous_, pair);
      pair.touching = known ? known->touching : listening->shape_.Overlaps(other->shape_);
      pairs_.push_back(pair);
    }
  }
  for (Collider* collider : colliders) collider->moved_ = false;
}

const TriggerTracker::Pair* TriggerTracker::Find(const std::vector<Pair>& pairs, const Pair& pair) {
  const auto found = std::ranges::lower_bound(pairs, pair.serials, {}, &Pair::serials);
  return found != pairs.end() && found->serials == pair.serials ? &*found : nullptr;
}

bool TriggerTracker::IsTouching(const std::vector<Pair>& pairs, const Pair& pair) {
  const Pair* found = Find(pairs, pair);
  return found && found->touching;
}

void TriggerTracker::Tell(const Pair& pair, Notice notice) {
  for (const auto& [component, listener] : pair.listening->listeners_) {
    // Checked before every listener, since an earlier one may have disabled either collider.
    if (!pair.listening->IsActiveAndEnabled() || !pair.other->IsActiveAndEnabled()) return;
    if (component && component->IsActiveAndEnabled()) (listener->*notice)(*pair.other);
  }
}

}  // namespace engine
