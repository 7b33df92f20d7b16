/*
 * Derives whether a component runs from its own flags and its object's activity, and passes
 * routines and delayed calls to the current world's scheduler. RefreshRunning is the one place
 * here that compares old and new state, tells the object store, and calls OnEnable or OnDisable.
 * Code that changes one of the inputs has to call it afterwards, as SetEnabled does.
 */
#include "engine/scene/component.h"

#include "engine/scene/object_store.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

Scheduler& Schedule() { return World::Current().scheduler(); }

}  // namespace

void Component::Describe(Type<Component>& type) {
  type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Wake() {
  // The flag is set before the hook runs, so a nested call cannot wake the component twice. A
  // dying component stays unwoken and therefore gets no OnDestroy either.
  if (!dying_ && !std::exchange(awake_, true)) OnWake();
}

void Component::RefreshRunning() {
  const bool running = awake_ && enabled_ && !dying_ && object_->IsActive();
  // The new state is stored before any hook runs, so SetEnabled(false) inside OnEnable sees a
  // running component and disables it properly.
  if (std::exchange(running_, running) == running) return;
  if (running) {
    World::Current().objects().Enlist(*this);
    OnEnable();
  } else {
    World::Current().objects().Discharge(*this);
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (dying_ || !object_->IsActive()) return {};
  has_routines_ = true;
  return Schedule().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(RoutineHandle handle) { Schedule().Stop(handle); }

void Component::StopRoutine(std::string_view name) { Schedule().Stop(*this, name); }

void Component::StopAllRoutines() {
  // Components that have started no routine since the last stop spare the scheduler the request.
  if (std::exchange(has_routines_, false)) Schedule().Stop(*this, std::nullopt);
}

void Component::CallLater(std::string_view method, float delay) { Schedule().AddCall(*this, method, delay, 0); }

void Component::CallRepeatedly(std::string_view method, float delay, float period) {
  Schedule().AddCall(*this, method, delay, period);
}

void Component::CancelCalls(std::string_view method) { Schedule().CancelCalls(*this, method); }

void detail::StartNamedRoutine(Object& component, Routine routine, std::string_view name) {
  if (auto* host = dynamic_cast<Component*>(&component)) host->StartRoutine(std::move(routine), name);
}

}  // namespace engine
