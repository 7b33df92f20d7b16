/*
 * Passes events to scene objects that asked for them by event name. Listeners are kept in a list
 * per event, each with the name of the function to call, and DispatchEvent sends the event to
 * those that are active. Removal first clears an entry and then drops it from the list, so a
 * dispatch under way sees it. The free functions at the end reach the current manager and do
 * nothing when there is none.
 */
#include "game/framework/events/event_manager.h"

#include "game/framework/game_mgr.h"
#include "game/world/rooms/room_event.h"
#include "game/world/sound/sound_event.h"

namespace game {

using engine::SceneObject;

void EventManager::Describe(engine::Type<EventManager>& type) {
  type.Field("allowDebugOutputs", &EventManager::allowDebugOutputs)
      .Field("allowWarningOutputs", &EventManager::allowWarningOutputs)
      .Method("OnGameEnding", &EventManager::OnGameEnding);
}

// The function name has to match the one registered in Describe, since the call is made by name.
void EventManager::OnStart() { AddEventListener(GameEvent::EVENT_ID_GAME_ENDING, &object(), "OnGameEnding"); }

void EventManager::OnGameEnding() {
  if (GameMgr* level = GameMgr::GetInstance()) level->OnGameEnding();
}

bool EventManager::AddEventListener(std::string_view eventType, SceneObject* listener, std::string_view function) {
  // A null data() means a view that was given no text at all; an empty string passes.
  if (!listener || !eventType.data()) {
    Warn("Event Manager: AddListener failed due to no listener or event name specified.");
    return false;
  }
  // One object can stand only once per event, whatever function it names.
  if (CheckForListener(eventType, *listener)) {
    Warn(fmt::format("Event Manager: Listener: {} is already in list for event: {}", listener->name, eventType));
    return false;
  }
  return RecordListener(eventType, *listener, function);
}

bool EventManager::RemoveEventListener(std::string_view eventType, const SceneObject* listener) {
  const auto found = _listeners.find(eventType);
  if (found == _listeners.end() || !listener) return false;
  bool removed = false;
  for (const auto& entry : found->second) {
    if (entry->listener != listener) continue;
    // Entries are shared with the copy that DispatchEvent walks, so clearing one here stops a call
    // still to come.
    entry->listener = nullptr;
    removed = true;
  }
  DropDestroyed(found->second);
  return removed;
}

void EventManager::RemoveAllEventListeners(const SceneObject* listener) {
  // RemoveEventListener changes the lists but not the map's keys, so the walk over the map stays
  // valid.
  for (const auto& [eventType, listeners] : _listeners) RemoveEventListener(eventType, listener);
}

bool EventManager::DispatchEvent(const CustomEvent& evt) {
  if (!CheckForEvent(evt.type)) {
    Warn(fmt::format("Event Manager: Event \"{}\" triggered has no listeners!", evt.type));
    return false;
  }
  const engine::Value argument = engine::ToValue(&evt);
  // A handler may add or remove listeners: the walk goes over a copy, whose removed entries read as null.
  const Listeners listeners = _listeners.find(evt.type)->second;
  // A handler may destroy this manager; the reference then reads as null and no member is touched
  // afterwards.
  const engine::Ref<EventManager> self = this;
  for (const auto& entry : listeners) {
    // An inactive listener misses this event but stays registered.
    if (engine::IsActive(entry->listener)) entry->listener->Send(entry->function, argument);
  }
  if (!self) return false;
  // Looked up again because handlers may have added events to the map.
  if (const auto found = _listeners.find(evt.type); found != _listeners.end()) DropDestroyed(found->second);
  return false;
}

bool EventManager::RecordEvent(std::string_view eventType) {
  _listeners.try_emplace(std::string(eventType));
  return true;
}

bool EventManager::CheckForListener(std::string_view eventType, const SceneObject& listener) {
  // Makes sure the find below has an entry to dereference.
  RecordEvent(eventType);
  return std::ranges::any_of(_listeners.find(eventType)->second,
                             [&](const auto& entry) { return entry->listener == &listener; });
}

bool EventManager::RecordListener(std::string_view eventType, SceneObject& listener, std::string_view function) {
  Listeners& listeners = _listeners[std::string(eventType)];
  DropDestroyed(listeners);
  listeners.push_back(
      std::make_shared<EventListener>(fmt::to_string(listener.InstanceId()), &listener, std::string(function)));
  return true;
}

void EventManager::DropDestroyed(Listeners& listeners) {
  std::erase_if(listeners, [](const auto& entry) { return !entry->listener; });
}

void EventManager::Warn(const std::string& message) const {
  if (allowWarningOutputs) engine::WriteLog(engine::LogLevel::Warning, message);
}

void Dispatch(const CustomEvent& event) {
  if (EventManager* bus = EventManager::GetInstance()) bus->DispatchEvent(event);
}

void Dispatch(EventTyp kind, std::string_view eventType) {
  switch (kind) {
    case EventTyp::EventTyp_None:
      return;
    case EventTyp::EventTyp_SoundEvent:
      return Dispatch(SoundEvent(eventType));
    case EventTyp::EventTyp_RoomEvent:
      return Dispatch(RoomEvent(eventType));
    case EventTyp::EventTyp_GameEvent:
      return Dispatch(GameEvent(eventType));
    case EventTyp::EventTyp_UIEvent:
      return Dispatch(UIEvent(eventType));
    case EventTyp::EventTyp_GameFinishedEvent:
      return Dispatch(GameFinishEvent(eventType));
  }
}

void Listen(const engine::Component& listener, std::string_view eventType, std::string_view function) {
  if (EventManager* bus = EventManager::GetInstance()) bus->AddEventListener(eventType, &listener.object(), function);
}

// Removal goes by object, so it also ends what another component of the same object registered for
// this event.
void StopListening(const engine::Component& listener, std::string_view eventType) {
  if (EventManager* bus = EventManager::GetInstance()) bus->RemoveEventListener(eventType, &listener.object());
}

}  // namespace game
