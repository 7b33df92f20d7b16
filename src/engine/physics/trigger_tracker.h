#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Finds what overlaps the colliders that have listeners, and tells them.
class TriggerTracker {
 public:
  void Step();

 private:
  /// Two colliders whose bounds overlap. Lists of them are sorted by `serials`.
  struct Pair {
    std::pair<int, int> serials;
    Collider* listening;
    Collider* other;
    bool touching;
  };

  using Notice = void (TriggerListener::*)(Collider&);

  static bool IsTouching(const std::vector<Pair>& pairs, const Pair& pair);
  static const Pair* Find(const std::vector<Pair>& pairs, const Pair& pair);
  static void Tell(const Pair& pair, Notice notice);
  void ForgetDeparted();
  void FindPairs();

  std::vector<Pair> pairs_;
  std::vector<Pair> previous_;
};

}  // namespace engine
