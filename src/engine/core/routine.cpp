/*
 * Runs nested coroutines step by step. A `co_await` stores a Wait or an inner routine in the
 * promise and suspends. Resume runs the innermost routine on and hands its wait up through the
 * outer ones.
 */
#include "engine/core/routine.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<Operation> operation) {
  return Await({Wait::Kind::Condition, 0, [operation] { return !operation || operation->done; }});
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
  inner = std::make_unique<Routine>(std::move(routine));
  return {};
}

std::suspend_always Routine::promise_type::Await(Wait next) {
  wait = std::move(next);
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Wait* Routine::Resume(const bool& stopped) {
  promise_type& promise = handle_.promise();
  // Loops so that a newly awaited routine starts at once, and so that the outer one goes on in the
  // same call when it ends.
  do {
    if (promise.inner) {
      if (Wait* wait = promise.inner->Resume(stopped)) return wait;
      promise.inner.reset();
      if (stopped) return nullptr;
    }
    handle_.resume();
    if (handle_.done() || stopped) return nullptr;
  } while (promise.inner);
  return &promise.wait;
}

}  // namespace engine
