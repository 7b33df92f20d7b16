/*
 * Turns each frame's input into pointer events and steps of the selection. Update first serves the
 * focused text field, then sends a Report for each pointer through Process, which hit tests,
 * updates hovering and runs every button through Press, Move and Release. Navigate comes last, so
 * it works on the selection that the presses left. What a pointer hovers, holds and drags is kept
 * in states_ between frames, in Refs, because a handler may destroy those objects at any step.
 */
#include "engine/ui/pointers.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

/// In pixels at the reference size: a press that moves less is still a click.
constexpr float kDragThreshold = 10;

/// The frontmost object of the tree that takes the point. Each object's components are looked at once.
SceneObject* HitInTree(SceneObject& object, Vec2 screen, const Camera* camera, bool is_top) {
  if (!object.IsActive()) return nullptr;
  const Frame* frame = nullptr;
  bool clips = false, hit_here = false;
  std::vector<const Graphic*> graphics;
  for (const Component* component : object.Components()) {
    if (const auto* own_frame = dynamic_cast<const Frame*>(component)) {
      // The frame is noted before the enabled check, so the geometry is known even if the object
      // has no enabled graphic.
      frame = own_frame;
      continue;
    }
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
      if (graphic->takes_hits) graphics.push_back(graphic);
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
      // Returning here shuts out the whole subtree, not just this object.
      if (!group->takes_hits) return nullptr;
    } else if (const auto* inner = dynamic_cast<const Canvas*>(component)) {
      // HitTest has already asked the top canvas, so only nested ones are asked here.
      if (!is_top && !inner->takes_hits) return nullptr;
    } else if (dynamic_cast<const ClipArea*>(component)) {
      clips = true;
    }
  }
  // Without a frame or a local point the object cannot be hit itself, but its children are still
  // searched unless it clips.
  const std::optional<Vec2> local = frame ? frame->ScreenToLocal(screen, camera) : std::nullopt;
  const bool inside = local && frame->LocalRect().Contains(*local);
  hit_here = inside && !graphics.empty();
  // Children may reach beyond their parent's rectangle, so a point outside rules them out only
  // where a clip area cuts them off.
  if (!clips || inside) {
    const std::vector<SceneObject*>& children = object.Children();
    // Later siblings lie in front of earlier ones and children in front of their parent, hence the
    // reverse order, with the object itself as the last resort.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (SceneObject* hit = HitInTree(**child, screen, camera, false)) return hit;
    }
  }
  return hit_here ? &object : nullptr;
}

bool Contains(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
  return std::ranges::any_of(list, [&](const Ref<SceneObject>& each) { return each.Get() == object; });
}

/// The navigable control nearest to the selected one in that direction.
Control* Neighbour(SceneObject* from, Vec2 direction) {
  const Vec2 start = from && from->Get<Frame>() ? from->Get<Frame>()->ScreenCenter() : Vec2(0);
  Control* best = nullptr;
  float best_score = 0;
  for (Control* control : from ? from->Top().GetAllBelow<Control>() : std::vector<Control*>()) {
    if (&control->object() == from || !control->navigable || !control->IsUsable()) continue;
    const Vec2 offset = control->object().Get<Frame>()->ScreenCenter() - start;
    const float along = glm::dot(offset, direction);
    // Leaves out controls behind or exactly sideways, and keeps the division below from dividing
    // by zero.
    if (along <= 0) continue;
    // This is the distance divided by the cosine of the angle off the direction, so straight ahead
    // is favoured. Stepping right, an offset of (100, 0) scores 10000 / 100 = 100 and beats (60,
    // 60) with 7200 / 60 = 120, although the latter is nearer.
    const float score = glm::dot(offset, offset) / along;
    if (!best || score < best_score) {
      best = control;
      best_score = score;
    }
  }
  return best;
}

}  // namespace

PointerHit HitTest(Vec2 screen) {
  // Two passes over the same list, so that any screen overlay comes before all the other canvases.
  for (const bool on_screen : {true, false}) {
    for (Canvas* canvas : Canvas::FrontToBack()) {
      if (!canvas->takes_hits || canvas->IsScreenOverlay() != on_screen) continue;
      const Camera* camera = canvas->ViewCamera();
      if (SceneObject* hit = HitInTree(canvas->object(), screen, camera, true)) {
        PointerHit result{hit, {screen, 0}, true};
        // With a camera the point is the position of the object that was hit, not the exact spot
        // under the pointer.
        if (camera) result.point = hit->Position();
        return result;
      }
    }
  }
  if (const Camera* camera = Camera::Main()) {
    if (const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenRay(screen))) {
      return {&hit->object(), hit->point, false};
    }
  }
  return {};
}

Pointers& ThePointers() { return RunWide<Pointers>(); }

bool Pointers::IsOverUi(int pointer) const {
  // Finger 0 is tracked as the mouse and has no entry of its own. A pointer without an entry is
  // over nothing.
  const auto found = states_.find(pointer == 0 ? kMousePointer : pointer);
  return found != states_.end() && found->second.over_ui;
}

void Pointers::Update() {
  InputState& input = TheInput();
  // A field that lost focus or was switched off must go before keys are handed out. The flag set
  // from it below makes Navigate stand back, so typing does not also move the selection.
  if (focused_field && !focused_field->IsFocused()) focused_field = nullptr;
  if (focused_field && !focused_field->IsActiveAndEnabled()) focused_field = nullptr;
  if (focused_field) focused_field->TakeKeystrokes();
  input.keyboard_taken = static_cast<bool>(focused_field);
  Screen::SetTextInputArea(focused_field ? focused_field->CaretArea() : std::nullopt);

  Report mouse{.position = Input::MousePosition(), .present = input.pointer_in_window, .wheel = Input::MouseWheel()};
  for (int button = 0; button < static_cast<int>(MouseButton::Count); ++button) {
    const auto source = static_cast<MouseButton>(button);
    mouse.pressed[button] = Input::WasPressed(source);
    mouse.held[button] = Input::IsHeld(source);
    mouse.released[button] = Input::WasReleased(source);
  }
  // Runs every frame, even when the mouse rests, so hovering also follows objects that move or
  // vanish under it.
  Process(mouse);
  for (const Touch& touch : Input::Touches()) {
    // Already handled as the mouse; a second report would double its events.
    if (touch.finger == 0) continue;
    Report report{.pointer = touch.finger, .position = touch.position};
    report.pressed[0] = touch.phase == TouchPhase::Began;
    report.held[0] = touch.phase != TouchPhase::Ended;
    report.released[0] = touch.phase == TouchPhase::Ended;
    Process(report);
    // A lifted finger hovers over nothing.
    if (touch.phase == TouchPhase::Ended)
      Process({.pointer = touch.finger, .position = touch.position, .present = false});
  }
  // The extra report above has emptied a lifted finger's hover list, so its entry can go here. The
  // mouse's entry is kept.
  std::erase_if(states_, [](const auto& entry) {
    return entry.first != kMousePointer && entry.second.hovered.empty() &&
           std::ranges::none_of(entry.second.buttons, [](const ButtonState& button) { return button.pressed; });
  });
  Navigate();
}

void Pointers::Process(const Report& report) {
  PointerState& state = states_[report.pointer];
  const PointerHit hit = report.present ? HitTest(report.position) : PointerHit{};
  state.over_ui = hit.is_ui;
  // A pointer that was not known last time gets a delta of zero instead of a leap from a stale
  // position. Otherwise, going from (100, 50) to (104, 50) gives (4, 0).
  PointerEvent event{.pointer = report.pointer,
                     .position = report.position,
                     .delta = state.known ? report.position - state.position : Vec2(0),
                     .wheel = report.wheel,
                     .hit = hit.object,
                     .hit_point = hit.point};
  state.position = report.position;
  state.known = true;
  // Before the buttons, so an object hears Enter before Down, which matters for a finger that
  // lands on it.
  Hover(state, event, hit.object);

  for (int index = 0; index < static_cast<int>(MouseButton::Count); ++index) {
    ButtonState& button = state.buttons[index];
    event.button = static_cast<MouseButton>(index);
    if (report.pressed[index]) {
      Press(button, event, hit.object);
    } else if (report.held[index]) {
      Move(button, event);
    }
    // Not an else branch: a button that went down and up within one frame gets both its Press and
    // its Release.
    if (report.released[index]) Release(button, event, hit.object);
  }
  if (report.wheel != 0) Deliver(FindHandler(hit.object, UiEvent::Wheel), UiEvent::Wheel, event);
  if (!report.present) state.known = false;
}

void Pointers::Hover(PointerState& state, const PointerEvent& event, SceneObject* hit) {
  std::vector<Ref<SceneObject>> now;
  for (SceneObject* each = hit; each; each = each->Parent()) now.push_back(each);
  // The new chain is stored before any event is sent. Objects in both chains hear nothing: moving
  // between two buttons of one panel exits the first and enters the second, while the panel stays
  // hovered. Exits run from the innermost object outwards, enters from the outermost inwards.
  const std::vector<Ref<SceneObject>> before = std::exchange(state.hovered, now);
  for (const Ref<SceneObject>& object : before) {
    if (object && !Contains(now, object)) Deliver(object, UiEvent::Exit, event);
  }
  for (auto object = now.rbegin(); object != now.rend(); ++object) {
    if (*object && !Contains(before, *object)) Deliver(*object, UiEvent::Enter, event);
  }
}

void Pointers::Press(ButtonState& button, PointerEvent event, SceneObject* hit) {
  // The three targets are looked up separately and fixed for the whole press. A button inside a
  // scroll view can thus take the press and click while the view takes the drag.
  button = {FindHandler(hit, UiEvent::Down), FindHandler(hit, UiEvent::Click), FindHandler(hit, UiEvent::BeginDrag),
            event.position, false};
  event.press_position = event.position;
  event.pressed = button.pressed;
  if (event.button == MouseButton::Left) {
    selecting_by_pointer = true;
    // The flag is up only during this call, so Select can tell a press from a call by code. Where
    // nothing under the pointer can be selected, null clears the selection.
    Select(FindHandler(hit, UiEvent::Select));
    selecting_by_pointer = false;
  }
  Deliver(button.pressed, UiEvent::Down, event);
}

void Pointers::Move(ButtonState& button, PointerEvent event) {
  event.press_position = button.press_position;
  event.pressed = button.pressed;
  if (!button.dragging && button.drag) {
    const Canvas* canvas = Canvas::RootOf(*button.drag);
    // The threshold grows with the canvas: at a scale factor of 2 the pointer has to travel 20
    // pixels.
    const float threshold = kDragThreshold * (canvas ? canvas->ScaleFactor() : 1);
    if (glm::length(event.position - button.press_position) < threshold) return;
    button.dragging = true;
    Deliver(button.drag, UiEvent::BeginDrag, event);
    // The press is ended here because another object took the drag. With both targets cleared,
    // Release sends no second Up and no Click. If the same object took both, it can still be
    // clicked.
    if (button.drag != button.pressed) {
      Deliver(button.pressed, UiEvent::Up, event);
      button.pressed = nullptr;
      button.click = nullptr;
    }
  }
  // Reached in the frame of BeginDrag too, so the move that crossed the threshold is also sent as
  // a Drag.
  if (button.dragging && event.delta != Vec2(0)) Deliver(button.drag, UiEvent::Drag, event);
}

void Pointers::Release(ButtonState& button, PointerEvent event, SceneObject* hit) {
  event.press_position = button.press_position;
  event.pressed = button.pressed;
  // The button is emptied before anything is sent, and the copy carries the targets through the
  // events that follow.
  const ButtonState done = std::exchange(button, {});
  Deliver(done.pressed, UiEvent::Up, event);
  // Clicks only if the same handler is nearest under the pointer as at the press. Pressing a
  // button's label and letting go over its icon still counts.
  if (done.click && FindHandler(hit, UiEvent::Click) == done.click.Get()) Deliver(done.click, UiEvent::Click, event);
  if (done.dragging) Deliver(done.drag, UiEvent::EndDrag, event);
}

/// Arrow keys, the d-pad and the left stick step between navigable controls; Return and Escape go to the selected one.
void Pointers::Navigate() {
  if (TheInput().keyboard_taken) return;
  const float x = Input::Amount(Key::Right) - Input::Amount(Key::Left) + Input::DPad().x + Input::LeftStick().x;
  const float y = Input::Amount(Key::Up) - Input::Amount(Key::Down) + Input::DPad().y + Input::LeftStick().y;
  // Unscaled time keeps held directions repeating at the same pace when game time is slowed.
  direction_.Feed({x, y}, Time().unscaled_delta);
  SceneObject* current = selected;
  // Guards only Submit and Cancel. Direction steps below also start from a control that was
  // selected by a press.
  const bool takes_keys = current && !selected_by_pointer;
  if (takes_keys && (Input::WasPressed(Key::Return) || Input::WasPressed(PadControl::South))) {
    Deliver(current, UiEvent::Submit);
  }
  if (takes_keys && (Input::WasPressed(Key::Escape) || Input::WasPressed(PadControl::East))) {
    Deliver(current, UiEvent::Cancel);
  }
  const std::pair<const FilteredDirection::Side*, Vec2> sides[] = {
      {&direction_.left, {-1, 0}}, {&direction_.right, {1, 0}}, {&direction_.down, {0, -1}}, {&direction_.up, {0, 1}}};
  // Takes one step a frame at most, since the first side that fires ends the loop.
  for (const auto& [side, step] : sides) {
    if (!side->WasPressed() && !side->WasRepeated()) continue;
    Control* control = current ? current->Get<Control>() : nullptr;
    if (!control || !control->navigable) return;
    // The control may use the step itself, as a range control does along its axis. The selection
    // moves on only when it declines.
    if (control->OnMove(step)) return;
    if (Control* next = Neighbour(current, step)) next->Select();
    return;
  }
}

}  // namespace engine
