#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace engine {

// TODO: the UI widgets. Until then values are only kept, and events go to the handlers of the object itself.
void Frame::Describe(Type<Frame>&) {}
Vec2 Frame::AnchoredPosition() const { return anchored_position_; }
void Frame::SetAnchoredPosition(Vec2 position) { anchored_position_ = position; }
void Frame::SetAnchoredPosition3D(Vec3 position) { anchored_position_ = {position.x, position.y}; }
void Frame::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
}
void Frame::SetPivot(Vec2 pivot) { pivot_ = pivot; }
void Frame::SetSizeDelta(Vec2 delta) { size_delta_ = delta; }
Vec2 Frame::Size() const { return size_delta_; }
void Frame::SetSize(Vec2 size) { size_delta_ = size; }
void Frame::SetWidth(float width) { size_delta_.x = width; }
void Frame::SetHeight(float height) { size_delta_.y = height; }
void Frame::SetOffsetMax(Vec2) {}
Rect Frame::LocalRect() const { return rect_; }
std::optional<Vec2> Frame::ScreenToLocal(Vec2 screen, const Camera*) const { return screen; }
Vec2 Frame::LocalToScreen(Vec2 local) const { return local; }
void Frame::OnWake() {}
void Frame::OnEnable() {}
void Frame::OnDisable() {}
void Frame::OnMovedInTree(bool) {}

void Canvas::OnWake() {}
void Canvas::OnEnable() {}
void Canvas::OnDisable() {}
void Control::OnEnable() {}
void Control::OnDisable() {}
void Control::OnPointerEnter(const PointerEvent&) {}
void Control::OnPointerExit(const PointerEvent&) {}
void Control::OnPointerDown(const PointerEvent&) {}
void Control::OnPointerUp(const PointerEvent&) {}
void Control::OnSelect() {}
void Control::OnDeselect() {}
void Button::OnPointerClick(const PointerEvent& event) {
  if (event.button == MouseButton::Left && IsInteractable()) clicked();
}
void RangeControl::OnEnable() {}
void RangeControl::OnPointerDown(const PointerEvent&) {}
void RangeControl::OnDrag(const PointerEvent&) {}
bool RangeControl::OnMove(Vec2) { return false; }
void Slider::ShowValue() {}
void Toggle::OnEnable() {}
void TextField::OnEnable() {}
void TextField::OnDisable() {}
void TextField::OnPointerDown(const PointerEvent&) {}
void TextField::OnSelect() {}
void TextField::OnDeselect() {}
void Image::Describe(Type<Image>&) {}
void Control::Describe(Type<Control>&) {}
void Button::Describe(Type<Button>&) {}
void RangeControl::Describe(Type<RangeControl>&) {}
void Slider::Describe(Type<Slider>&) {}
void Toggle::Describe(Type<Toggle>&) {}
void TextField::Describe(Type<TextField>&) {}
void Canvas::Describe(Type<Canvas>&) {}
void Image::Paint(Painter&) {}
void Canvas::SetWorldCamera(Camera* camera) { camera_ = camera; }
void Control::SetInteractable(bool interactable) { interactable_ = interactable; }
void RangeControl::SetValue(float value) {
  const float limited = std::clamp(value, min, max);
  if (limited == value_) return;
  value_ = limited;
  value_changed(value_);
}
void RangeControl::SetValueSilently(float value) { value_ = std::clamp(value, min, max); }
void TextField::Focus() { focused_ = true; }
void TextField::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  value_changed(text_);
}
void Toggle::SetOn(bool on) {
  if (on_ == on) return;
  on_ = on;
  value_changed(on_);
}
void Toggle::OnPointerClick(const PointerEvent& event) {
  if (event.button == MouseButton::Left) SetOn(!on_);
}

namespace {

Ref<SceneObject>& Selection() {
  struct Slot {
    Ref<SceneObject> selected;
  };
  return RunWide<Slot>().selected;
}

}  // namespace

void Select(SceneObject* object) { Selection() = object; }
SceneObject* Selected() { return Selection(); }
bool IsPointerOverUi(int) { return false; }

void Deliver(SceneObject* object, UiEvent kind, const PointerEvent& event) {
  if (!object) return;
  for (Component* component : std::vector(object->Components())) {
    if (!component->IsEnabled()) continue;
    if (kind == UiEvent::Click) {
      if (auto* handler = dynamic_cast<ClickHandler*>(component)) handler->OnPointerClick(event);
    } else if (kind == UiEvent::Enter || kind == UiEvent::Exit) {
      auto* handler = dynamic_cast<HoverHandler*>(component);
      if (handler && kind == UiEvent::Enter) handler->OnPointerEnter(event);
      if (handler && kind == UiEvent::Exit) handler->OnPointerExit(event);
    }
  }
}

}  // namespace engine
