#pragma once

#include "engine/ui/control.h"

namespace engine {

class Toggle;

/// Of the toggles that name it as their group, at most one is on.
class ToggleGroup final : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  /// Null when all are off.
  Toggle* Current() const;

  /// Whether a click on the toggle that is on switches it off.
  bool allow_none = false;

 private:
  friend class Toggle;

  Ref<Toggle> current_;
};

/// A control that a click switches on and off.
class Toggle final : public Control, public ClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return on_; }
  /// Runs `value_changed` when that is a change.
  void SetOn(bool on);

  void OnEnable() override;
  void OnPointerClick(const PointerEvent& event) override;

  /// Visible while it is on.
  Ref<Graphic> mark;
  Ref<ToggleGroup> group;
  Event<bool> value_changed;

 private:
  /// How content and copies set it: nothing is told.
  void SetOnQuietly(bool on);
  void ClaimGroup();
  void ShowMark(float fade_seconds);

  bool on_ = false;
};

}  // namespace engine
