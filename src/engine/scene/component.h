#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/run_wide.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Component;

namespace detail {

// A per-frame call counts as overridden when the class's own is found, or when it is private and so cannot be.
using InheritedHook = void (Component::*)();
template <class T>
concept InheritsOnStep = requires {
  { &T::OnStep } -> std::same_as<InheritedHook>;
};
template <class T>
concept InheritsOnFrame = requires {
  { &T::OnFrame } -> std::same_as<InheritedHook>;
};
template <class T>
concept InheritsAfterFrame = requires {
  { &T::AfterFrame } -> std::same_as<InheritedHook>;
};
template <class T>
concept InheritsOnOverlay = requires {
  { &T::OnOverlay } -> std::same_as<InheritedHook>;
};

}  // namespace detail

/// Names a started routine; the default names none.
struct RoutineHandle {
  explicit operator bool() const { return id != 0; }

  std::uint64_t id = 0;
};

/// One piece of behaviour on a scene object.
///
/// When objects become active, all their components wake (once, even disabled ones), and then the enabled ones get
/// OnEnable. OnStart follows later, before the first frame call. OnDestroy is only for components that have woken.
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);
  Component() = default;
  Component(const Component&) = delete;

  /// Not yet available in a constructor.
  SceneObject& object() const { return *object_; }
  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  /// Before every physics step.
  virtual void OnStep() {}
  virtual void OnFrame() {}
  virtual void AfterFrame() {}
  /// Twice a frame, over everything else that is drawn.
  virtual void OnOverlay() {}
  virtual void OnFocus(bool /*focused*/) {}
  /// Its own object has got another parent or another place among its siblings. Also when it is inactive.
  virtual void OnMovedInTree(bool /*kept_world_transform*/) {}
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Runs the routine up to its first wait. It ends when this component is destroyed or its object is deactivated, and
  /// does not start on an inactive object.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(RoutineHandle handle);
  /// Stops every routine of this component that was started under that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Calls a described method after scaled seconds, even if the object is inactive by then.
  void CallLater(std::string_view method, float delay);
  void CallRepeatedly(std::string_view method, float delay, float period);
  /// Cancels the delayed and repeating calls of one method, or all of them.
  void CancelCalls(std::string_view method = {});

  /// Notes which per-frame calls the class overrides, so that only those are made.
  template <class T>
  static void DescribeHooks(Type<T>& type) {
    type.hooks = {!detail::InheritsOnStep<T>, !detail::InheritsOnFrame<T>, !detail::InheritsAfterFrame<T>,
                  !detail::InheritsOnOverlay<T>};
    if constexpr (!std::is_same_v<T, Component>) type.template Base<Component>();
  }

 private:
  friend class SceneObject;
  friend class ObjectStore;
  friend class Scheduler;
  friend class World;

  void Wake();
  void RefreshRunning();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool dying_ = false;
  bool has_routines_ = false;
  std::array<int, static_cast<int>(Hook::Count)> hook_slots_{-1, -1, -1, -1};
};

}  // namespace engine
