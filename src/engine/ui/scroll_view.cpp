/*
 * Scrolls a content frame within its parent's frame by drag, flick, wheel or bar. Each of these
 * ends in Move, which applies the axis switches and limits and shifts the content. The scroll
 * position is not stored but read back from the geometry by Measure. AfterFrame compares that with
 * what was last shown, so the bar and the listeners also learn of changes made elsewhere, such as
 * resized content.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/scroll_bar.h"

namespace engine {
namespace {

/// What is left of a flick's speed after a second.
constexpr float kSpeedKeptPerSecond = 0.135f;
// In canvas units a second. The decay alone would never reach zero.
constexpr float kSlowest = 5;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("vertical_bar", &ScrollView::vertical_bar)
      .Field("wheel_step", &ScrollView::wheel_step)
      .Field("clamped", &ScrollView::clamped)
      .Field("value_changed", &ScrollView::value_changed)
      .Method("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Extent extent = Measure();
  Vec2 position{0};
  for (int axis = 0; axis < 2; ++axis) {
    // An axis with nothing hidden stays at 0, which also avoids dividing by zero.
    if (extent.hidden[axis] > 0) position[axis] = Clamp01(extent.before[axis] / extent.hidden[axis]);
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  velocity_ = Vec2(0);
  const Extent extent = Measure();
  Vec2 distance{0};
  for (int axis = 0; axis < 2; ++axis) {
    // Position 0 shows the lower left end and 1 the upper right. With 400 hidden, 100 of it before
    // the view, a position of 0.5 asks for 200, so the content moves by 100 - 200 = -100.
    distance[axis] = extent.before[axis] - Clamp01(position[axis]) * extent.hidden[axis];
  }
  Move(distance);
}

void ScrollView::SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

void ScrollView::OnWake() {
  // Looked up once, on waking. Without it Measure has nothing to compare the content with.
  if (content && content->object().Parent()) viewport_ = content->object().Parent()->Get<Frame>();
  if (vertical_bar) vertical_bar->value_changed.Add({this, &ScrollView::OnBarMoved});
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = Vec2(0);
}

void ScrollView::AfterFrame() {
  // Comes before measuring, so that this frame's coasting is reported in this frame.
  Coast();
  const Extent extent = Measure();
  if (extent == shown_) return;
  shown_ = extent;
  ShowBar(extent);
  value_changed(NormalizedPosition());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Canvas* canvas = Canvas::RootOf(object());
  // Pointer deltas are in pixels and the content moves in canvas units: 30 pixels at a scale of 2
  // are 15 units.
  const Vec2 distance = event.delta / (canvas ? canvas->ScaleFactor() : 1.0f);
  Move(distance);
  const float seconds = Time().unscaled_delta;
  // Averages the new speed with the old one, so a single uneven frame does not decide the flick.
  // From rest, 10 units in 0.02 seconds is 500 and yields 250.
  if (seconds > 0) velocity_ = glm::mix(velocity_, distance / seconds, 0.5f);
}

/// Runs on unscaled time, like the rest of the UI.
void ScrollView::Coast() {
  if (dragging_ || velocity_ == Vec2(0)) return;
  const float seconds = Time().unscaled_delta;
  const Vec2 before = content ? Vec2(content->AnchoredPosition()) : Vec2(0);
  Move(velocity_ * seconds);
  // The power makes the decay independent of the frame rate: two steps of half a second keep as
  // much as one of a whole second.
  velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  // Stopped by an edge, or slow enough to stop.
  const bool moved = content && Vec2(content->AnchoredPosition()) != before;
  if (!moved || glm::length(velocity_) < kSlowest) velocity_ = Vec2(0);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  velocity_ = Vec2(0);
  // A positive wheel value moves the content down and brings what is above into view.
  Move({0, -event.wheel * wheel_step});
}

ScrollView::Extent ScrollView::Measure() const {
  Extent extent;
  if (!content || !viewport_) return extent;
  const Rect view = viewport_->LocalRect();
  const Rect inner = content->LocalRect();
  const Vec2 min = inner.Min() + Vec2(content->object().LocalPosition());
  extent.view = view.Size();
  // Content smaller than the view hides nothing, rather than a negative amount.
  extent.hidden = glm::max(inner.Size() - view.Size(), Vec2(0));
  extent.before = view.Min() - min;
  return extent;
}

void ScrollView::Move(Vec2 distance) {
  if (!content) return;
  if (!horizontal) distance.x = 0;
  if (!vertical) distance.y = 0;
  const Extent extent = Measure();
  if (clamped) {
    // The content's lower left may go from the view's lower left down by as much as is hidden.
    for (int axis = 0; axis < 2; ++axis) {
      // Limits the resulting position, then turns it back into a distance. With 30 before the
      // view, a move of 50 would give -20, is held at 0, and so becomes a move of 30.
      const float before = std::clamp(extent.before[axis] - distance[axis], 0.0f, extent.hidden[axis]);
      distance[axis] = extent.before[axis] - before;
    }
  }
  if (distance == Vec2(0)) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + distance);
}

void ScrollView::OnBarMoved(float value) { SetVerticalPosition(value); }

void ScrollView::ShowBar(const Extent& extent) {
  ScrollBar* bar = vertical_bar;
  if (!bar) return;
  // Half a unit or less counts as fitting. Past this check hidden.y is above zero, as the division
  // for the bar's value needs.
  const bool needed = extent.hidden.y > 0.5f;
  bar->object().SetActive(needed);
  if (!needed) return;
  // The bar's handle mirrors the visible share: a view of 200 with 600 hidden gives 0.25.
  bar->SetHandleShare(extent.view.y / (extent.view.y + extent.hidden.y));
  // Set silently, as a notification would come back through OnBarMoved and clear the speed of a
  // flick.
  bar->SetValueSilently(Clamp01(extent.before.y / extent.hidden.y));
}

}  // namespace engine
