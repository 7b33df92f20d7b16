#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

/// The log of one run. While it exists, WriteLog goes here.
class Journal {
 public:
  /// An empty or unwritable `path` means no file. The file is made afresh (see WrittenFile).
  Journal(const std::string& path, bool echo);
  ~Journal();

  void Write(LogLevel level, std::string_view text);
  void Flush();

  /// The most recent lines, oldest first. Warnings, errors and faults begin with their level.
  const std::deque<std::string>& Lines() const { return lines_; }
  /// How many lines were ever written.
  long long LineCount() const { return line_count_; }
  /// How many of the recent lines, from line number `first_line` on, contain the text.
  int Count(std::string_view text, long long first_line = 0) const;
  const std::vector<std::string>& Faults() const { return faults_; }
  int FaultCount() const { return static_cast<int>(faults_.size()); }

  /// Added to every fault, to say what was being looked at.
  std::string fault_suffix;

 private:
  WrittenFile file_;
  bool echo_;
  bool unflushed_ = false;
  std::deque<std::string> lines_;
  long long line_count_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace engine
