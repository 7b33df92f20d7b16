#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/filtered_direction.h"
#include "engine/ui/pointer_event.h"

// The UI's side of the pointer: hit testing, and turning presses and moves into events. Private to this module.
namespace engine {

class TextField;

/// What lies under a point of the screen, front first: screen canvases, then canvases in the world, then colliders
/// through the main camera.
struct PointerHit {
  SceneObject* object = nullptr;
  Vec3 point{0};
  bool is_ui = false;
};
PointerHit HitTest(Vec2 screen);

class Pointers {
 public:
  /// Once a frame, after input has settled.
  void Update();
  bool IsOverUi(int pointer) const;

  Ref<SceneObject> selected;
  /// Set while a press selects something.
  bool selecting_by_pointer = false;
  /// The selection came from a press. Return and Escape then leave it alone, so that a button clicked with the mouse is
  /// not pressed again by a key meant for something else.
  bool selected_by_pointer = false;
  Ref<TextField> focused_field;

 private:
  struct ButtonState {
    Ref<SceneObject> pressed, click, drag;
    Vec2 press_position{0};
    bool dragging = false;
  };
  struct PointerState {
    Vec2 position{0};
    bool known = false;
    bool over_ui = false;
    std::vector<Ref<SceneObject>> hovered;
    std::array<ButtonState, static_cast<int>(MouseButton::Count)> buttons;
  };
  /// This frame's news of one pointer.
  struct Report {
    int pointer = kMousePointer;
    Vec2 position{0};
    bool present = true;
    std::array<bool, static_cast<int>(MouseButton::Count)> pressed{}, held{}, released{};
    float wheel = 0;
  };

  void Process(const Report& report);
  void Hover(PointerState& state, const PointerEvent& event, SceneObject* hit);
  void Press(ButtonState& button, PointerEvent event, SceneObject* hit);
  void Move(ButtonState& button, PointerEvent event);
  void Release(ButtonState& button, PointerEvent event, SceneObject* hit);
  void Navigate();

  std::map<int, PointerState> states_;
  FilteredDirection direction_;
};

Pointers& ThePointers();

}  // namespace engine
