#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Runs the components' routines and delayed calls, each in the order they were started.
class Scheduler {
 public:
  enum class Moment { Frame, PhysicsStep, EndOfFrame };

  RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
  void Stop(RoutineHandle handle);
  /// With no name, all of the owner's routines.
  void Stop(const Component& owner, std::optional<std::string_view> name);
  void Resume(Moment moment);

  /// A period that is not positive means once.
  void AddCall(Component& owner, std::string_view method, float delay, float period);
  void CancelCalls(const Component& owner, std::string_view method);
  void MakeDueCalls();

  /// Frees what has ended. No routine may be running.
  void Sweep();

 private:
  struct Task {
    std::uint64_t id;
    Ref<Component> owner;
    std::string name;
    Routine routine;
    Wait* wait = nullptr;
    double due = 0;
    long long last_frame = 0;
    bool stopped = false;
  };

  struct DelayedCall {
    Ref<Component> owner;
    const MethodInfo* method;
    double due;
    float period;
  };

  static void Advance(Task& task);
  static bool IsDue(const Task& task, Moment moment);

  std::uint64_t last_id_ = 0;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<DelayedCall> calls_;
};

}  // namespace engine
