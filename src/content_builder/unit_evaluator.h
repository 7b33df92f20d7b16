#pragma once

#include <set>

#include "content_builder/support/cache.h"
#include "content_builder/support/json.h"

namespace content_builder {

class SoundStudio;

/// Evaluates Jsonnet units, each only when it, something that it imports or a recording has changed.
class UnitEvaluator {
 public:
  UnitEvaluator(fs::path import_folder, const Cache& cache, const SoundStudio& studio)
      : import_folder_(std::move(import_folder)), cache_(cache), studio_(studio) {}

  /// An error is thrown with Jsonnet's trace of files and lines.
  Json Evaluate(const fs::path& unit) const;

 private:
  std::string HashWithImports(const fs::path& file, std::set<fs::path>& seen) const;
  std::string Run(const fs::path& unit) const;

  fs::path import_folder_;
  const Cache& cache_;
  const SoundStudio& studio_;
};

}  // namespace content_builder
