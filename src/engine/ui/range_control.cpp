/*
 * Keeps a value between two ends for sliders and scroll bars, and turns presses, drags and steps
 * into changes of it. ShareAt converts a screen point to a share of the track and SetNormalized
 * converts that to a value; ShowValue goes the opposite way and places the parts with Span. Every
 * change passes through SetValueSilently, which limits the value and shows it, while SetValue adds
 * the notification.
 */
#include "engine/ui/range_control.h"

#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/ui/frame.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

/// A key or a pad steps through a tenth of the range, or one whole number.
constexpr float kKeyStepShare = 0.1f;

}  // namespace

void RangeControl::Describe(Type<RangeControl>& type) {
  type.Base<Control>()
      .Field("min", &RangeControl::min)
      .Field("max", &RangeControl::max)
      .Field("whole_numbers", &RangeControl::whole_numbers)
      .Field("direction", &RangeControl::direction)
      .Field("handle", &RangeControl::handle)
      .Property("value", &RangeControl::GetValue, &RangeControl::SetValueSilently)
      .Field("value_changed", &RangeControl::value_changed)
      .Method("SetValue", &RangeControl::SetValue)
      .Method("SetNormalized", &RangeControl::SetNormalized);
}

void RangeControl::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compared after limiting, so asking for 1.5 in a range of 0 to 1 that already stands at 1 tells
  // nobody.
  if (value_ != before) value_changed(value_);
}

void RangeControl::SetValueSilently(float value) {
  // The ends may be given in either order, but std::clamp needs the lower one first. Changing min
  // or max later does not limit the value again until the next set.
  const float low = std::min(min, max), high = std::max(min, max);
  value = std::isfinite(value) ? std::clamp(value, low, high) : low;
  if (whole_numbers) value = std::round(value);
  value_ = value;
  // Before waking only the number is kept; OnEnable shows it.
  if (woke_) ShowValue();
}

// Holds for a descending range too: with min 10, max 0 and value 7.5 it is -2.5 / -10 = 0.25.
// Equal ends give 0 instead of a division by zero.
float RangeControl::Normalized() const { return max == min ? 0 : Clamp01((value_ - min) / (max - min)); }

void RangeControl::SetNormalized(float share) { SetValue(min + (max - min) * Clamp01(share)); }

void RangeControl::OnEnable() {
  Control::OnEnable();
  ShowValue();
}

void RangeControl::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!Accepts(event)) return;
  grip_ = 0;
  const std::optional<float> share = ShareAt(event.position);
  if (!share) return;
  // Caught by the handle, it keeps where it was caught; elsewhere the value jumps there.
  const float handle_share = HandleShare();
  const float at = Normalized();
  // The catch zone is half the handle, counted as at least 0.02, plus 0.02 on each side: 0.03 for
  // a handle share of 0, 0.12 for one of 0.2. Caught at 0.52 with the value at 0.5, the grip is
  // 0.02, which OnDrag takes off again.
  if (handle && std::abs(*share - at) <= std::max(handle_share, 0.02f) / 2 + 0.02f) {
    grip_ = *share - at;
    return;
  }
  SetNormalized(*share);
}

void RangeControl::OnDrag(const PointerEvent& event) {
  if (!Accepts(event)) return;
  // The share may lie beyond the track's ends; SetNormalized limits it.
  if (const std::optional<float> share = ShareAt(event.position)) SetNormalized(*share - grip_);
}

bool RangeControl::OnMove(Vec2 step) {
  if (!IsUsable()) return false;
  const int axis = Axis();
  const float along = step[axis] * (IsReversed() ? -1 : 1);
  // A step across the track is declined, so navigation can move on to another control.
  if (along == 0) return false;
  const float amount = whole_numbers ? 1 : (max - min) * kKeyStepShare;
  SetValue(value_ + (along > 0 ? amount : -amount) * (max >= min ? 1 : -1));
  return true;
}

void RangeControl::Span(Frame* part, float from, float to) const {
  if (!part) return;
  const int axis = Axis();
  // Mirrors the stretch: 0 to 0.3 becomes 0.7 to 1, with the ends swapped so that the lower stays
  // first.
  if (IsReversed()) std::tie(from, to) = std::pair(1 - to, 1 - from);
  Vec2 low = part->AnchorMin(), high = part->AnchorMax();
  low[axis] = from;
  high[axis] = to;
  part->SetAnchors(low, high);
  Vec2 position = part->AnchoredPosition();
  // Any leftover offset along the axis would shift the part away from its anchors.
  position[axis] = 0;
  part->SetAnchoredPosition(position);
}

int RangeControl::Axis() const {
  return direction == RangeDirection::LeftToRight || direction == RangeDirection::RightToLeft ? 0 : 1;
}

bool RangeControl::IsReversed() const {
  return direction == RangeDirection::RightToLeft || direction == RangeDirection::TopToBottom;
}

std::optional<float> RangeControl::ShareAt(Vec2 screen) const {
  // The track is the handle's parent, or the control itself when there is no handle.
  const SceneObject* track_object = handle && handle->object().Parent() ? handle->object().Parent() : &object();
  const Frame* track = track_object->Get<Frame>();
  if (!track) return std::nullopt;
  const std::optional<Vec2> local = track->ScreenToLocal(screen);
  if (!local) return std::nullopt;
  const int axis = Axis();
  const Rect rect = track->LocalRect();
  const float length = rect.Size()[axis];
  if (length <= 0) return std::nullopt;
  float share = ((*local)[axis] - rect.Min()[axis]) / length;
  if (IsReversed()) share = 1 - share;
  const float handle_share = HandleShare();
  // The handle's centre travels only between half a handle from either end. With a share of 0.2, a
  // pointer at 0.1 gives 0, at 0.5 gives 0.5 and at 0.9 gives 1. A handle that fills the track has
  // no travel, so it is left out.
  if (handle_share > 0 && handle_share < 1) share = (share - handle_share / 2) / (1 - handle_share);
  return share;
}

void Slider::Describe(Type<Slider>& type) { type.Base<RangeControl>().Field("fill", &Slider::fill); }

void Slider::ShowValue() {
  const float share = Normalized();
  Span(fill, 0, share);
  // Both ends are equal, which anchors the handle to a point.
  Span(handle, share, share);
}

void ScrollBar::Describe(Type<ScrollBar>& type) {
  type.Base<RangeControl>().Property("handle_share", &ScrollBar::HandleShare, &ScrollBar::SetHandleShare);
}

void ScrollBar::SetHandleShare(float share) {
  handle_share_ = Clamp01(share);
  ShowValue();
}

void ScrollBar::ShowValue() {
  // The start moves only over the part of the track that the handle leaves free: a value halfway
  // with a share of 0.2 starts at 0.4 and ends at 0.6.
  const float start = Normalized() * (1 - handle_share_);
  Span(handle, start, start + handle_share_);
}

}  // namespace engine
