#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/events/events.h"
#include "game/framework/mono_singleton.h"

namespace game {

struct EventListener {
  /// The listening object's instance id.
  std::string name;
  engine::Ref<engine::SceneObject> listener;
  std::string function;
};

/// The event bus. An event is delivered at once, to the active listeners in the order they registered, by calling the
/// described method of the registered name on their components. An object has one method for each event type.
class EventManager final : public MonoSingleton<EventManager> {
 public:
  static void Describe(engine::Type<EventManager>& type);

  bool AddEventListener(std::string_view eventType, engine::SceneObject* listener, std::string_view function);
  bool RemoveEventListener(std::string_view eventType, const engine::SceneObject* listener);
  void RemoveAllEventListeners(const engine::SceneObject* listener);
  /// Always false.
  bool DispatchEvent(const CustomEvent& evt);
  void OnGameEnding();
  void Setup() {}

  bool allowDebugOutputs = true;
  bool allowWarningOutputs = true;

 private:
  /// Shared with deliveries in progress, which so see a removal.
  using Listeners = std::vector<std::shared_ptr<EventListener>>;

  void OnStart() override;
  void OnQuit() override { _listeners.clear(); }
  void OnDestroy() override { _listeners.clear(); }

  bool RecordEvent(std::string_view eventType);
  bool CheckForEvent(std::string_view eventType) const { return _listeners.contains(eventType); }
  bool DeleteEvent(std::string_view eventType) { return _listeners.erase(std::string(eventType)) > 0; }
  bool CheckForListener(std::string_view eventType, const engine::SceneObject& listener);
  bool RecordListener(std::string_view eventType, engine::SceneObject& listener, std::string_view function);
  /// Removed entries, and those whose object is gone.
  static void DropDestroyed(Listeners& listeners);
  void Warn(const std::string& message) const;

  std::map<std::string, Listeners, std::less<>> _listeners;
};

// Shorthands that do nothing while there is no bus.
void Dispatch(const CustomEvent& event);
/// Builds an event of the class that `kind` names.
void Dispatch(EventTyp kind, std::string_view eventType);
void Listen(const engine::Component& listener, std::string_view eventType, std::string_view function);
void StopListening(const engine::Component& listener, std::string_view eventType);

}  // namespace game
