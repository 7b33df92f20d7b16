/*
 * Runs jobs and records each std::exception as a message under its origin, so that one failure
 * leaves the other jobs running. Workers draw job indices from a shared atomic counter, and a
 * mutex guards the messages.
 */
#include "content_builder/support/problems.h"

#include <atomic>
#include <thread>

namespace content_builder {

bool Problems::Attempt(const std::string& origin, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    const std::scoped_lock lock(mutex_);
    messages_.insert(origin + ": " + error.what());
    return false;
  }
}

void Problems::AttemptInParallel(const std::vector<Job>& jobs) {
  std::atomic<size_t> next = 0;
  // Three jobs on eight cores get three workers, and a core count reported as 0 still gives one.
  // Declared after `next`, the threads are joined before the counter they share goes away.
  std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) Attempt(jobs[i].origin, jobs[i].run);
    });
  }
}

}  // namespace content_builder
