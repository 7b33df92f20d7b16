/*
 * Collects the planned files and then brings the folder into line with them. A ledger in the
 * folder records, for each path, the key of the recipe it was last built from; a file is rebuilt
 * when its key differs or it is gone. The ledger is written before and after the work, so an
 * interrupted or failed file is built again next time.
 */
#include "content_builder/output_folder.h"

#include <fstream>

namespace content_builder {
namespace {

constexpr char kLedgerName[] = ".built";
constexpr char kUnfinished[] = "unfinished";

}  // namespace

void OutputFolder::Plan(const std::string& path, Output output) {
  if (!StaysInside(path)) throw std::runtime_error("the path leads out of the content folder");
  const auto [planned, added] = plan_.try_emplace(path, std::move(output));
  // The earlier plan stays in force, and the message names its origin.
  if (!added) throw std::runtime_error(path + " is also written by " + planned->second.origin);
}

void OutputFolder::PlanText(const std::string& path, const std::string& origin, const std::string& text) {
  Plan(path, {origin, text, [text] { return text; }});
}

int OutputFolder::Update(Problems& problems) const {
  const Ledger before = ReadLedger();
  Ledger ledger = before;
  std::vector<Job> preparations;
  std::vector<Job> writes;
  for (const auto& [path, output] : plan_) {
    const std::string key = cache_.Key(output.recipe);
    // A path new to the ledger starts with an empty key. The reference stays valid while further
    // paths are added.
    std::string& built_key = ledger[path];
    if (built_key == key && fs::exists(folder_ / path)) continue;

    built_key = kUnfinished;
    preparations.insert(preparations.end(), output.preparations.begin(), output.preparations.end());
    // The job refers to plan_ and to the ledger, so both must keep their entries until the jobs
    // are done. Each job changes just its own entry, and only after the file is written: if making
    // it fails, the entry stays unfinished.
    writes.push_back({output.origin, [file = folder_ / path, &make = output.make, &built_key, key] {
                        WriteFile(file, make());
                        built_key = key;
                      }});
  }

  // Should the build be interrupted, the next one must not trust the files that were about to change.
  if (!writes.empty()) WriteLedger(ledger);
  // All preparations finish before the first write, as a bundle reads the results of its parts.
  problems.AttemptInParallel(preparations);
  problems.AttemptInParallel(writes);
  // After a problem the plan may lack files that merely failed to be planned, and these must not
  // be deleted.
  if (problems.Messages().empty()) RemoveUnplanned(ledger);
  // Records the new keys, and also a ledger that has only lost entries.
  if (!writes.empty() || ledger != before) WriteLedger(ledger);
  return static_cast<int>(writes.size());
}

OutputFolder::Ledger OutputFolder::ReadLedger() const {
  Ledger ledger;
  std::ifstream file(folder_ / kLedgerName);
  // The key ends at the first blank and the path takes the rest of the line, so a path may contain
  // blanks itself.
  for (std::string key, path; std::getline(file, key, ' ') && std::getline(file, path);) {
    // Paths from the ledger can end up being deleted, so those that lead out of the folder are
    // ignored.
    if (StaysInside(path)) ledger[path] = key;
  }
  return ledger;
}

void OutputFolder::WriteLedger(const Ledger& ledger) const {
  std::string text;
  for (const auto& [path, key] : ledger) text += key + " " + path + "\n";
  WriteFile(folder_ / kLedgerName, text);
}

void OutputFolder::RemoveUnplanned(Ledger& ledger) const {
  std::erase_if(ledger, [this](const auto& entry) {
    if (plan_.contains(entry.first)) return false;
    // Removing a folder fails, and so ends the climb, as soon as one is not empty.
    std::error_code error;
    // For a/b/c.png this tries the file, then a/b, then a, and stops at the empty path, before the
    // content folder itself. A file that is already gone is no error, so its empty folders are
    // still cleared.
    for (fs::path path = entry.first; !path.empty() && !error; path = path.parent_path()) {
      fs::remove(folder_ / path, error);
    }
    return true;
  });
}

}  // namespace content_builder
