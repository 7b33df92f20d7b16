#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Lets content and code listen to an object's pointer events without a handler class. It only takes the kinds that
/// somebody listens to. Its fields are enter, exit, down, up, click, begin_drag, drag, end_drag, wheel, select,
/// deselect, submit and cancel.
class EventTrigger final : public Component {
 public:
  static void Describe(Type<EventTrigger>& type);

  /// `trigger.On(UiEvent::Down).Add({this, &Bar::OnGrab})`.
  Event<const PointerEvent&>& On(UiEvent kind) { return events_[static_cast<int>(kind)]; }
  bool Takes(UiEvent kind) const;

 private:
  template <UiEvent kKind>
  std::vector<Binding> Bindings() const;
  template <UiEvent kKind>
  void SetBindings(const std::vector<Binding>& bindings);

  std::array<Event<const PointerEvent&>, static_cast<int>(UiEvent::Count)> events_;
};

}  // namespace engine
