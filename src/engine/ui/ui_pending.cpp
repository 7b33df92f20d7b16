#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace engine {

// TODO: the canvas, controls and buttons; until then a canvas is always on the screen and a button never reacts.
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

}  // namespace engine
