#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace engine {

// TODO: the canvas, controls, buttons, frames, images and text fields; until then a canvas is always on the screen, a
// button never reacts, a frame keeps its size and an image is not painted.
void Canvas::Describe(Type<Canvas>& /*type*/) {}
Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (Canvas* canvas = at->Get<Canvas>()) root = canvas;
  }
  return root;
}
void Canvas::SetMode(CanvasMode mode) { mode_ = mode; }
void Canvas::OnWake() {}
void Canvas::OnEnable() {}
void Canvas::OnDisable() {}

void Control::Describe(Type<Control>& /*type*/) {}
void Control::SetInteractable(bool interactable) { interactable_ = interactable; }
void Control::OnEnable() {}
void Control::OnDisable() {}
void Control::OnPointerEnter(const PointerEvent& /*event*/) {}
void Control::OnPointerExit(const PointerEvent& /*event*/) {}
void Control::OnPointerDown(const PointerEvent& /*event*/) {}
void Control::OnPointerUp(const PointerEvent& /*event*/) {}
void Control::OnSelect() {}
void Control::OnDeselect() {}

void Button::Describe(Type<Button>& /*type*/) {}
void Button::OnPointerClick(const PointerEvent& /*event*/) {}

void Frame::Describe(Type<Frame>& /*type*/) {}
Vec2 Frame::Size() const { return size_delta_; }
void Frame::OnWake() {}
void Frame::OnEnable() {}
void Frame::OnDisable() {}
void Frame::OnMovedInTree(bool /*kept_world_transform*/) {}

void Image::Describe(Type<Image>& /*type*/) {}
void Image::SetNativeSize() {}
void Image::Paint(Painter& /*painter*/) {}

void TextField::Describe(Type<TextField>& /*type*/) {}
void TextField::SetText(std::string_view text) { text_ = text; }
void TextField::OnEnable() {}
void TextField::OnDisable() {}
void TextField::OnPointerDown(const PointerEvent& /*event*/) {}
void TextField::OnSelect() {}
void TextField::OnDeselect() {}

void RangeControl::Describe(Type<RangeControl>& /*type*/) {}
void RangeControl::SetValueSilently(float value) { value_ = value; }
void RangeControl::OnEnable() {}
void RangeControl::OnPointerDown(const PointerEvent& /*event*/) {}
void RangeControl::OnDrag(const PointerEvent& /*event*/) {}
bool RangeControl::OnMove(Vec2 /*step*/) { return false; }
void Slider::Describe(Type<Slider>& /*type*/) {}
void Slider::ShowValue() {}

bool IsPointerOverUi(int /*pointer*/) { return false; }

}  // namespace engine
