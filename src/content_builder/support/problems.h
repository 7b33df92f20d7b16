#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace content_builder {

/// A piece of work, and the source that is to blame when it fails.
struct Job {
  std::string origin;
  std::function<void()> run;
};

/// Runs work that may throw, and collects the failures so that the rest of the build goes on.
class Problems {
 public:
  /// Whether the work succeeded.
  bool Attempt(const std::string& origin, const std::function<void()>& work);
  void AttemptInParallel(const std::vector<Job>& jobs);

  const std::set<std::string>& Messages() const { return messages_; }

 private:
  std::mutex mutex_;
  std::set<std::string> messages_;
};

}  // namespace content_builder
