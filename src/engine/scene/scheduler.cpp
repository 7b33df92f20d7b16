/*
 * Polls its lists at given moments of the frame and resumes or calls whatever is due. Stopping or
 * cancelling only marks an entry, and Sweep removes it later, so positions hold while routines
 * start and stop one another during a pass.
 */
#include "engine/scene/scheduler.h"

namespace engine {

namespace {

/// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double kSlack = 1e-5;

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
  // Each task has its own allocation, so this reference outlives growth of the list when the
  // routine starts another. The routine runs up to its first wait before Start returns.
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(++last_id_, &owner, std::string(name), std::move(routine)));
  Advance(task);
  return {task.id};
}

void Scheduler::Advance(Task& task) {
  // Noted before resuming, so a routine started or resumed in frame 7 passes the new-frame test in
  // frame 8 at the earliest.
  task.last_frame = Time().frame;
  task.wait = task.routine.Resume(task.stopped);
  if (!task.wait) {
    task.stopped = true;
    return;
  }
  const double now = task.wait->kind == Wait::Kind::RealSeconds ? Time().unscaled_now : Time().now;
  task.due = now + task.wait->seconds - kSlack;
}

bool Scheduler::IsDue(const Task& task, Moment moment) {
  const Clock& clock = Time();
  const bool new_frame = moment == Moment::Frame && task.last_frame < clock.frame;
  switch (task.wait->kind) {
    case Wait::Kind::Frame:
      return new_frame;
    case Wait::Kind::Seconds:
      return new_frame && clock.now >= task.due;
    case Wait::Kind::RealSeconds:
      return new_frame && clock.unscaled_now >= task.due;
    case Wait::Kind::Condition:
      return new_frame && task.wait->condition();
    case Wait::Kind::PhysicsStep:
      // No frame test here, so a routine that waits for physics steps can go on several times in
      // one frame.
      return moment == Moment::PhysicsStep;
    case Wait::Kind::EndOfFrame:
      return moment == Moment::EndOfFrame;
  }
  return false;
}

void Scheduler::Resume(Moment moment) {
  // The count is fixed beforehand: tasks added during the pass are left for the next one.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.stopped && IsDue(task, moment)) Advance(task);
  }
}

void Scheduler::Stop(RoutineHandle handle) {
  for (const auto& task : tasks_) task->stopped |= task->id == handle.id;
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
  for (const auto& task : tasks_) task->stopped |= task->owner == &owner && (!name || task->name == *name);
}

void Scheduler::AddCall(Component& owner, std::string_view method, float delay, float period) {
  const MethodInfo* found = owner.type()->FindMethod(method);
  if (!found) return LogFault("{} has no method {} to call later", owner.type()->name, method);
  calls_.push_back({&owner, found, Time().now + delay - kSlack, period});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view method) {
  for (DelayedCall& call : calls_) {
    if (call.owner == &owner && (method.empty() || call.method->name == method)) call.owner = nullptr;
  }
}

void Scheduler::MakeDueCalls() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& call = calls_[i];
    Component* owner = call.owner;
    if (!owner || Time().now < call.due) continue;
    // Settled before the call, which may add calls and move the list. With a period of 0.5, a call
    // due at 10 and made at 10.2 is next due at 10.5; made at 11, it is due at 11 again, so missed
    // turns are not made up one by one.
    call.due = std::max(call.due + call.period, Time().now);
    if (call.period <= 0) call.owner = nullptr;
    Reader reader(std::string(), &owner->object());
    call.method->Call(*owner, {}, reader);
  }
}

void Scheduler::Sweep() {
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

}  // namespace engine
