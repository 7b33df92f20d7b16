#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/range_control.h"

namespace engine {

// TODO: the UI rectangles and pictures.
void Frame::OnWake() {}
void Frame::OnEnable() {}
void Frame::OnDisable() {}
void Frame::OnMovedInTree(bool) {}
Vec2 Frame::AnchoredPosition() const { return anchored_position_; }
void Frame::SetAnchoredPosition(Vec2 position) { anchored_position_ = position; }
std::optional<Vec2> Frame::ScreenToLocal(Vec2, const Camera*) const { return std::nullopt; }
void Image::Paint(Painter&) {}
void RawImage::Paint(Painter&) {}
void Control::OnEnable() {}
void Control::OnDisable() {}
void Control::OnPointerEnter(const PointerEvent&) {}
void Control::OnPointerExit(const PointerEvent&) {}
void Control::OnPointerDown(const PointerEvent&) {}
void Control::OnPointerUp(const PointerEvent&) {}
void Control::OnSelect() {}
void Control::OnDeselect() {}
void Button::OnPointerClick(const PointerEvent&) {}
void RangeControl::OnEnable() {}
void RangeControl::OnPointerDown(const PointerEvent&) {}
void RangeControl::OnDrag(const PointerEvent&) {}
bool RangeControl::OnMove(Vec2) { return false; }

}  // namespace engine
