#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Work that the engine finishes over some frames. A routine can `co_await` a shared_ptr to one.
struct Operation {
  virtual ~Operation() = default;

  float progress = 0;
  bool done = false;
};

/// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};

struct NextFrame {};
struct EndOfFrame {};
struct PhysicsStep {};
/// Scaled time: it stands still while the time scale is 0.
struct Seconds {
  double amount;
};
struct RealSeconds {
  double amount;
};

/// The return type of a timed routine, which Component::StartRoutine runs. In it, `co_await` takes Seconds(1.5),
/// RealSeconds(1), NextFrame(), EndOfFrame(), PhysicsStep(), an operation, or another routine, which runs to its end.
///
/// Take parameters by value, and never make a routine of a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(NextFrame) { return Await({Wait::Kind::Frame}); }
    std::suspend_always await_transform(EndOfFrame) { return Await({Wait::Kind::EndOfFrame}); }
    std::suspend_always await_transform(PhysicsStep) { return Await({Wait::Kind::PhysicsStep}); }
    std::suspend_always await_transform(Seconds time) { return Await({Wait::Kind::Seconds, time.amount}); }
    std::suspend_always await_transform(RealSeconds time) { return Await({Wait::Kind::RealSeconds, time.amount}); }
    std::suspend_always await_transform(std::shared_ptr<Operation> operation);
    std::suspend_always await_transform(Routine routine);

    std::suspend_always Await(Wait next);

    Wait wait;
    std::unique_ptr<Routine> inner;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs up to the next wait and returns it, or null at the end. `stopped` is read whenever an inner routine ends.
  Wait* Resume(const bool& stopped);

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
