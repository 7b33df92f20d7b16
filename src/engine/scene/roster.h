#pragma once

#include <vector>

#include "engine/scene/run_wide.h"

namespace engine {

/// The components of one kind that are running, in the order they were enabled. They join in OnEnable and leave in
/// OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T& member) { RunWide<Roster>().members_.push_back(&member); }
  static void Leave(T& member) { std::erase(RunWide<Roster>().members_, &member); }

  /// For loops that call no code of the game.
  static const std::vector<T*>& Members() { return RunWide<Roster>().members_; }

  /// Bears members joining and leaving meanwhile.
  template <class Visit>
  static void ForEach(Visit visit) {
    for (T* member : std::vector(Members())) {
      if (member->IsActiveAndEnabled()) visit(*member);
    }
  }

 private:
  std::vector<T*> members_;
};

}  // namespace engine
