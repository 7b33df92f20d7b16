#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Frame;
class ScrollBar;

/// Moves `content` about inside its parent, the viewport, by drag, wheel and scroll bar.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position);

  void OnWake() override;
  void OnDisable() override;
  void AfterFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Ref<Frame> content;
  bool horizontal = false;
  bool vertical = true;
  /// Hidden while all of the content is in view.
  Ref<ScrollBar> vertical_bar;
  float wheel_step = 80;
  /// Whether the content is kept from leaving the viewport; without it, code may move the content anywhere.
  bool clamped = true;
  Event<Vec2> value_changed;

 private:
  struct Extent {
    /// How much larger than the viewport the content is, and how much of that lies to the left and below.
    Vec2 hidden{0};
    Vec2 before{0};
    Vec2 view{0};

    bool operator==(const Extent&) const = default;
  };

  Extent Measure() const;
  void Move(Vec2 distance);
  void OnBarMoved(float value);
  void Coast();
  void ShowBar(const Extent& extent);

  Ref<Frame> viewport_;
  Extent shown_;
  /// Units a second in which a flicked list goes on moving.
  Vec2 velocity_{0};
  bool dragging_ = false;
};

}  // namespace engine
