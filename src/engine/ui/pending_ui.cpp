// TODO: placeholders until the interface kit lands; weak, so that its own definitions replace them. Delete this file
// then.
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"

namespace engine {

// Stores the flag and nothing more: no tint or sprite changes with it.
[[gnu::weak]] void Control::SetInteractable(bool interactable) { interactable_ = interactable; }
[[gnu::weak]] void Control::OnEnable() {}
[[gnu::weak]] void Control::OnDisable() {}
[[gnu::weak]] void Control::OnPointerEnter(const PointerEvent&) {}
[[gnu::weak]] void Control::OnPointerExit(const PointerEvent&) {}
[[gnu::weak]] void Control::OnPointerDown(const PointerEvent&) {}
[[gnu::weak]] void Control::OnPointerUp(const PointerEvent&) {}
[[gnu::weak]] void Control::OnSelect() {}
[[gnu::weak]] void Control::OnDeselect() {}
// The only pointer handler here with an effect. It raises clicked without looking at
// interactable_.
[[gnu::weak]] void Button::OnPointerClick(const PointerEvent&) { clicked(); }
[[gnu::weak]] void DropDown::OnEnable() {}
[[gnu::weak]] void DropDown::OnDisable() {}
[[gnu::weak]] void DropDown::OnPointerClick(const PointerEvent&) {}
[[gnu::weak]] void DropDown::Hide() {}
[[gnu::weak]] void DropDown::SetValue(int) {}
[[gnu::weak]] void Frame::OnWake() {}
[[gnu::weak]] void Frame::OnEnable() {}
[[gnu::weak]] void Frame::OnDisable() {}
[[gnu::weak]] void Frame::OnMovedInTree(bool) {}
// Reads as zero whatever was set, since the setter below drops its value.
[[gnu::weak]] Vec2 Frame::AnchoredPosition() const { return {}; }
[[gnu::weak]] void Frame::SetAnchoredPosition(Vec2) {}
// Size, SetSize, SetWidth and SetHeight all treat size_delta_ as the whole size. They agree with
// one another, so a size that was set reads back, but the space between the anchors is not added.
[[gnu::weak]] Vec2 Frame::Size() const { return size_delta_; }
[[gnu::weak]] void Frame::SetSize(Vec2 size) { size_delta_ = size; }
[[gnu::weak]] void Frame::SetWidth(float width) { size_delta_.x = width; }
[[gnu::weak]] void Frame::SetHeight(float height) { size_delta_.y = height; }
[[gnu::weak]] void Image::Paint(Painter&) {}
[[gnu::weak]] void RawImage::Paint(Painter&) {}
[[gnu::weak]] void RangeControl::OnEnable() {}
[[gnu::weak]] void RangeControl::OnPointerDown(const PointerEvent&) {}
[[gnu::weak]] void RangeControl::OnDrag(const PointerEvent&) {}
// Gives false whatever the direction, and leaves the value as it was.
[[gnu::weak]] bool RangeControl::OnMove(Vec2) { return false; }
// Takes the value as given, with no limits applied and no call to ShowValue.
[[gnu::weak]] void RangeControl::SetValueSilently(float value) { value_ = value; }
[[gnu::weak]] void ScrollBar::ShowValue() {}
[[gnu::weak]] void ScrollView::OnWake() {}
[[gnu::weak]] void ScrollView::OnDisable() {}
[[gnu::weak]] void ScrollView::AfterFrame() {}
[[gnu::weak]] void ScrollView::OnBeginDrag(const PointerEvent&) {}
[[gnu::weak]] void ScrollView::OnDrag(const PointerEvent&) {}
[[gnu::weak]] void ScrollView::OnEndDrag(const PointerEvent&) {}
[[gnu::weak]] void ScrollView::OnWheel(const PointerEvent&) {}
// Leaves frames as they are, so sizes read after it are those from before the call.
[[gnu::weak]] void RebuildLayout(SceneObject&) {}
// Gives 0 on both axes, even for an object whose Frame has a size, so a caller that sizes
// something by it gets nothing to show.
[[gnu::weak]] float PreferredSize(const SceneObject&, int) { return 0; }

}  // namespace engine
