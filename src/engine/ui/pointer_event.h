#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/controls.h"

// A component hears of the pointer by also deriving from some of the handlers below. An event goes to the nearest
// object, from the one that was hit upwards, that has an enabled handler of its kind, and there to all of them. Objects
// with a collider get events too, through the main camera, where no UI is in the way.
namespace engine {

class SceneObject;

/// Fingers are numbered from 0, and finger 0 is the mouse as well.
inline constexpr int kMousePointer = -1;

struct PointerEvent {
  int pointer = kMousePointer;
  MouseButton button = MouseButton::Left;
  /// In pixels from the bottom left corner.
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 press_position{0};
  float wheel = 0;
  /// What is under the pointer now, and where in the world.
  Ref<SceneObject> hit;
  Vec3 hit_point{0};
  /// The object that took the press.
  Ref<SceneObject> pressed;
};

/// Unlike the others, these go to the object that was hit and to all its ancestors.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

/// For every mouse button. The release goes to whoever took the press, wherever the pointer is by then.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// For every mouse button.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// A drag that is taken by another object than the press ends that press without a click.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

/// One object at a time is selected, by a press or by Select. Submit and cancel go to that one.
class SelectHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}

 protected:
  ~SelectHandler() = default;
};

// clang-format off
enum class UiEvent {
  Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel, Select, Deselect, Submit, Cancel, Count
};
// clang-format on

/// Gives the event to the handlers and event triggers of this very object, as the pointer would. Bears null.
void Deliver(SceneObject* object, UiEvent kind, const PointerEvent& event = {});
/// The object, from this one upwards, that such an event would go to.
SceneObject* FindHandler(SceneObject* object, UiEvent kind);

/// Colliders in the world do not count.
bool IsPointerOverUi(int pointer = kMousePointer);

/// Null clears the selection.
void Select(SceneObject* object);
SceneObject* Selected();

}  // namespace engine
