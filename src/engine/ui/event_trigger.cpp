/*
 * Holds one event for each kind of UI event, in an array indexed by the kind's number. Each kind's
 * bindings are exposed as a named property, and Takes() tells whether a kind has anything to run.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

// The kind is a template argument because a property takes a getter without parameters; each
// instance thus has its index built in. The caller gets a copy of the list.
template <UiEvent kKind>
std::vector<Binding> EventTrigger::Bindings() const {
  return events_[static_cast<int>(kKind)].bindings;
}

// Replaces the whole list of one kind and leaves the others alone. An empty vector clears it.
template <UiEvent kKind>
void EventTrigger::SetBindings(const std::vector<Binding>& bindings) {
  events_[static_cast<int>(kKind)].bindings = bindings;
}

void EventTrigger::Describe(Type<EventTrigger>& type) {
  // Getter and setter must name the same kind, or a property would read one list and write
  // another.
  type.Property("enter", &EventTrigger::Bindings<UiEvent::Enter>, &EventTrigger::SetBindings<UiEvent::Enter>)
      .Property("exit", &EventTrigger::Bindings<UiEvent::Exit>, &EventTrigger::SetBindings<UiEvent::Exit>)
      .Property("down", &EventTrigger::Bindings<UiEvent::Down>, &EventTrigger::SetBindings<UiEvent::Down>)
      .Property("up", &EventTrigger::Bindings<UiEvent::Up>, &EventTrigger::SetBindings<UiEvent::Up>)
      .Property("click", &EventTrigger::Bindings<UiEvent::Click>, &EventTrigger::SetBindings<UiEvent::Click>)
      .Property("begin_drag", &EventTrigger::Bindings<UiEvent::BeginDrag>,
                &EventTrigger::SetBindings<UiEvent::BeginDrag>)
      .Property("drag", &EventTrigger::Bindings<UiEvent::Drag>, &EventTrigger::SetBindings<UiEvent::Drag>)
      .Property("end_drag", &EventTrigger::Bindings<UiEvent::EndDrag>, &EventTrigger::SetBindings<UiEvent::EndDrag>)
      .Property("wheel", &EventTrigger::Bindings<UiEvent::Wheel>, &EventTrigger::SetBindings<UiEvent::Wheel>)
      .Property("select", &EventTrigger::Bindings<UiEvent::Select>, &EventTrigger::SetBindings<UiEvent::Select>)
      .Property("deselect", &EventTrigger::Bindings<UiEvent::Deselect>, &EventTrigger::SetBindings<UiEvent::Deselect>)
      .Property("submit", &EventTrigger::Bindings<UiEvent::Submit>, &EventTrigger::SetBindings<UiEvent::Submit>)
      .Property("cancel", &EventTrigger::Bindings<UiEvent::Cancel>, &EventTrigger::SetBindings<UiEvent::Cancel>);
}

bool EventTrigger::Takes(UiEvent kind) const {
  const int index = static_cast<int>(kind);
  // Refuses `Count` itself and anything outside the range, before the value is used as an index.
  if (index < 0 || index >= static_cast<int>(UiEvent::Count)) return false;
  const Event<const PointerEvent&>& event = events_[index];
  // Either is enough: bindings in the list, or an event that reports itself as not empty.
  return !event.bindings.empty() || !event.IsEmpty();
}

}  // namespace engine
