#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/controls.h"

namespace engine {

/// Something the player can do, whichever keys and buttons are bound to it. Keys that are typed into a text field do
/// not reach it.
class Action {
 public:
  explicit Action(std::string name) : name(std::move(name)) {}

  /// A control named None and a second binding of the same control are passed over.
  void AddBinding(InputSource source);
  const std::vector<InputSource>& Bindings() const { return bindings_; }

  float Amount() const { return amount_; }
  bool IsHeld() const { return held_; }
  bool WasPressed() const { return held_ && !was_held_; }
  bool WasReleased() const { return !held_ && was_held_; }
  /// At rest for what is left of this frame.
  void ClearState();

  const std::string name;

 private:
  friend class ActionSet;

  std::vector<InputSource> bindings_;
  float amount_ = 0;
  bool held_ = false;
  bool was_held_ = false;
};

/// A direction made of four actions.
class TwoAxisAction {
 public:
  TwoAxisAction(Action& left, Action& right, Action& down, Action& up)
      : left_(left), right_(right), down_(down), up_(up) {}

  /// At most 1 long.
  Vec2 Direction() const;
  float X() const { return Direction().x; }
  float Y() const { return Direction().y; }
  /// Zero for what is left of this frame.
  void ClearState();

 private:
  Action &left_, &right_, &down_, &up_;
};

/// Named actions, refreshed at the beginning of every frame for as long as the set exists. A subclass keeps what Add
/// returns: `Action& Jump = Add("Jump");`.
class ActionSet : public Object {
 public:
  ActionSet();
  ActionSet(const ActionSet&) = delete;

  Action& Add(std::string name);

  /// "Play=Pad.Start,Key.Space;Move Left=Key.A,Pad.LeftStickLeft".
  std::string SaveBindings() const;
  /// Replaces the bindings of the actions that the text names. Unknown actions and controls are passed over.
  void LoadBindings(std::string_view text);

  void Refresh();

 private:
  std::deque<Action> actions_;
};

}  // namespace engine
