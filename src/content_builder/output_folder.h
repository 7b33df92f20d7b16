#pragma once

#include <map>
#include <string>
#include <vector>

#include "content_builder/support/cache.h"
#include "content_builder/support/problems.h"

namespace content_builder {

/// How one file of the built content comes about.
struct Output {
  std::string origin;
  /// Any text that changes whenever the file would.
  std::string recipe;
  Cache::Maker make;
  /// Slow parts that fill the cache for `make`, and can be spread over the cores.
  std::vector<Job> preparations;
};

/// The folder that the game loads. It remembers what each file was made from, and touches only what has changed.
class OutputFolder {
 public:
  OutputFolder(fs::path folder, const Cache& cache) : folder_(std::move(folder)), cache_(cache) {}

  /// Throws when the path is taken or leads out of the folder.
  void Plan(const std::string& path, Output output);
  void PlanText(const std::string& path, const std::string& origin, const std::string& text);

  /// Writes the planned files that are out of date and gives their number. Files of earlier builds that are no longer
  /// planned are removed, unless there were problems: they may belong to a unit that failed.
  int Update(Problems& problems) const;

 private:
  using Ledger = std::map<std::string, std::string>;

  Ledger ReadLedger() const;
  void WriteLedger(const Ledger& ledger) const;
  void RemoveUnplanned(Ledger& ledger) const;

  fs::path folder_;
  const Cache& cache_;
  std::map<std::string, Output> plan_;
};

}  // namespace content_builder
