/*
 * Routes a UI event to the components of one scene object, and finds which object up the parent
 * chain should get it. FindHandler climbs until Handles reports an enabled trigger or handler for
 * the kind; Deliver then serves just the object it is given, handlers first and triggers after.
 * The two switches must pair kinds with handler classes alike, or an object would be found and
 * then hear nothing. The selection lives in the shared Pointers state, which Select changes before
 * it sends its events.
 */
#include "engine/ui/pointer_event.h"

#include "engine/scene/component.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/pointers.h"

namespace engine {
namespace {

template <class Handler>
void Each(SceneObject& object, const std::function<void(Handler&)>& visit) {
  // Walks a copy, since a visit may change the object's component list. Whether a component is
  // enabled is asked just before its own visit, so a handler can still silence a later one.
  for (Component* component : std::vector(object.Components())) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component)) visit(*handler);
  }
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
  for (Component* component : object.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) return true;
  }
  return false;
}

bool Handles(const SceneObject& object, UiEvent kind) {
  for (Component* component : object.Components()) {
    const auto* trigger = dynamic_cast<const EventTrigger*>(component);
    if (trigger && trigger->IsActiveAndEnabled() && trigger->Takes(kind)) return true;
  }
  switch (kind) {
    case UiEvent::Enter:
    case UiEvent::Exit:
      return HasHandler<HoverHandler>(object);
    case UiEvent::Down:
    case UiEvent::Up:
      return HasHandler<PressHandler>(object);
    case UiEvent::Click:
      return HasHandler<ClickHandler>(object);
    case UiEvent::BeginDrag:
    case UiEvent::Drag:
    case UiEvent::EndDrag:
      return HasHandler<DragHandler>(object);
    case UiEvent::Wheel:
      return HasHandler<WheelHandler>(object);
    // Select, Deselect, Submit and Cancel share one handler class.
    default:
      return HasHandler<SelectHandler>(object);
  }
}

void DeliverToHandlers(SceneObject& object, UiEvent kind, const PointerEvent& event) {
  switch (kind) {
    case UiEvent::Enter:
      Each<HoverHandler>(object, [&](HoverHandler& each) { each.OnPointerEnter(event); });
      break;
    case UiEvent::Exit:
      Each<HoverHandler>(object, [&](HoverHandler& each) { each.OnPointerExit(event); });
      break;
    case UiEvent::Down:
      Each<PressHandler>(object, [&](PressHandler& each) { each.OnPointerDown(event); });
      break;
    case UiEvent::Up:
      Each<PressHandler>(object, [&](PressHandler& each) { each.OnPointerUp(event); });
      break;
    case UiEvent::Click:
      Each<ClickHandler>(object, [&](ClickHandler& each) { each.OnPointerClick(event); });
      break;
    case UiEvent::BeginDrag:
      Each<DragHandler>(object, [&](DragHandler& each) { each.OnBeginDrag(event); });
      break;
    case UiEvent::Drag:
      Each<DragHandler>(object, [&](DragHandler& each) { each.OnDrag(event); });
      break;
    case UiEvent::EndDrag:
      Each<DragHandler>(object, [&](DragHandler& each) { each.OnEndDrag(event); });
      break;
    case UiEvent::Wheel:
      Each<WheelHandler>(object, [&](WheelHandler& each) { each.OnWheel(event); });
      break;
    case UiEvent::Select:
      Each<SelectHandler>(object, [](SelectHandler& each) { each.OnSelect(); });
      break;
    case UiEvent::Deselect:
      Each<SelectHandler>(object, [](SelectHandler& each) { each.OnDeselect(); });
      break;
    case UiEvent::Submit:
      Each<SelectHandler>(object, [](SelectHandler& each) { each.OnSubmit(); });
      break;
    case UiEvent::Cancel:
      Each<SelectHandler>(object, [](SelectHandler& each) { each.OnCancel(); });
      break;
    case UiEvent::Count:
      break;
  }
}

}  // namespace

void Deliver(SceneObject* object, UiEvent kind, const PointerEvent& event) {
  if (!object) return;
  // Handlers may destroy the object, so this is checked before its components are read again for
  // the triggers.
  const Ref<SceneObject> alive = object;
  DeliverToHandlers(*object, kind, event);
  if (!alive) return;
  for (Component* component : std::vector(object->Components())) {
    auto* trigger = dynamic_cast<EventTrigger*>(component);
    if (!trigger || !trigger->IsActiveAndEnabled() || !trigger->Takes(kind)) continue;
    // Bound calls take no argument: content cannot hold a pointer event.
    Event<const PointerEvent&>& listeners = trigger->On(kind);
    // A copy again, as an invoked call may change the bindings.
    for (const Binding& binding : std::vector(listeners.bindings)) binding.Invoke();
    static_cast<CallbackList<const PointerEvent&>&>(listeners)(event);
  }
}

// Starts with the object itself. Null in gives null out, and Deliver ignores null, so the two can
// be chained without a check.
SceneObject* FindHandler(SceneObject* object, UiEvent kind) {
  for (; object; object = object->Parent()) {
    if (Handles(*object, kind)) return object;
  }
  return nullptr;
}

bool IsPointerOverUi(int pointer) { return ThePointers().IsOverUi(pointer); }

void Select(SceneObject* object) {
  Pointers& pointers = ThePointers();
  SceneObject* old = pointers.selected;
  if (old == object) return;
  // Stored before any event goes out, so a handler that asks for the selection sees the new one.
  // Selecting what is already selected returns above and leaves selected_by_pointer as it was.
  pointers.selected = object;
  pointers.selected_by_pointer = pointers.selecting_by_pointer;
  Deliver(old, UiEvent::Deselect);
  // A Deselect handler may itself select something. If B is being selected and the old object's
  // handler picks C, the nested call has already sent Select to C, and this one then skips B.
  if (pointers.selected == object) Deliver(object, UiEvent::Select);
}

SceneObject* Selected() { return ThePointers().selected; }

}  // namespace engine
