#pragma once

#include <vector>

#include "engine/input/controls.h"
#include "engine/scene/component.h"

namespace game {

/// Runs its actions when its owner polls it and finds a key down.
class UIPressAnyKeyComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIPressAnyKeyComponent>&) {}
  /// Adds an action to those already waiting.
  void StartToWait(engine::Callback<> ac);
  /// True when the actions ran. Escape does not count on the frames in which it goes down or up.
  bool WaitKey(engine::SceneObject* MainWindowOB = nullptr, engine::SceneObject* DoubleCheckOb = nullptr);

 protected:
  /// The keys being watched; emptied on each wait, and nothing fills it yet.
  std::vector<engine::Key> m_activeInputs;

 private:
  engine::CallbackList<> m_ac;
};

}  // namespace game
