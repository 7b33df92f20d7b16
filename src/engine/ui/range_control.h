#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

class Frame;

enum class RangeDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a value that is set by dragging a handle along its parent's Frame.
class RangeControl : public Control, public DragHandler {
 public:
  static void Describe(Type<RangeControl>& type);

  float GetValue() const { return value_; }
  /// Limits it to the range, and runs `value_changed` when that is a change.
  void SetValue(float value);
  /// As content and copies set it: nothing is told.
  void SetValueSilently(float value);
  /// The value as a share of the range.
  float Normalized() const;
  void SetNormalized(float share);

  void OnWake() override { woke_ = true; }
  void OnEnable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool OnMove(Vec2 step) override;

  float min = 0;
  float max = 1;
  bool whole_numbers = false;
  RangeDirection direction = RangeDirection::LeftToRight;
  Ref<Frame> handle;
  Event<float> value_changed;

 protected:
  virtual void ShowValue() = 0;
  /// How much of the track the handle takes up.
  virtual float HandleShare() const { return 0; }
  /// Anchors a part over a stretch of its parent, counted in the control's direction. Across it the part keeps its
  /// own anchors.
  void Span(Frame* part, float from, float to) const;

 private:
  int Axis() const;
  bool IsReversed() const;
  std::optional<float> ShareAt(Vec2 screen) const;

  float value_ = 0;
  /// Keeps the handle from jumping when it is caught off centre.
  float grip_ = 0;
  bool woke_ = false;
};

}  // namespace engine
