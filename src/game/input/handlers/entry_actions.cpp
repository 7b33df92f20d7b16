/*
 * Each action builds a left-button pointer event that names the entry as both the hit and the
 * pressed object, then delivers it as an enter, exit or click; for a null entry nothing is built
 * or delivered.
 */
#include "game/input/handlers/entry_actions.h"

#include "engine/ui/pointer_event.h"

namespace game {

namespace {

engine::PointerEvent EventOn(engine::SceneObject* entry) {
  engine::PointerEvent event;
  event.button = engine::MouseButton::Left;
  event.hit = entry;
  event.pressed = entry;
  return event;
}

}  // namespace

void HoverEntry(engine::SceneObject* entry) {
  if (entry) engine::Deliver(entry, engine::UiEvent::Enter, EventOn(entry));
}

void LeaveEntry(engine::SceneObject* entry) {
  if (entry) engine::Deliver(entry, engine::UiEvent::Exit, EventOn(entry));
}

void ClickEntry(engine::SceneObject* entry) {
  if (entry) engine::Deliver(entry, engine::UiEvent::Click, EventOn(entry));
}

}  // namespace game
