/*
 * Sends each log line to a file, to a bounded list of recent lines and, if asked, to standard
 * error. The free WriteLog functions find the journal through one global pointer, which the
 * constructor sets and the destructor clears; without a journal, lines go to standard error alone.
 */
#include "engine/core/journal.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kLinesKept = 4000;

Journal* current_journal = nullptr;

std::string LineOf(LogLevel level, std::string_view text) {
  constexpr std::string_view kPrefixes[] = {"", "Warning: ", "Error: ", "Content fault: "};
  return std::string(kPrefixes[static_cast<int>(level)]).append(text);
}

void Echo(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace

Journal::Journal(const std::string& path, bool echo) : echo_(echo) {
  // Set before the file is opened, so that a warning about a failed open passes through this
  // journal's own Write and is kept in its lines.
  current_journal = this;
  if (!path.empty() && !file_.Open(path)) LogWarning("The log cannot be written to {}: {}", path, file_.Error());
}

Journal::~Journal() { current_journal = nullptr; }

void Journal::Write(LogLevel level, std::string_view text) {
  std::string line = LineOf(level, text);
  // The suffix goes into the line itself, so the echo, the file and both lists hold the same text.
  if (level == LogLevel::Fault) faults_.push_back(line += fault_suffix);
  if (echo_) Echo(line);
  file_.Write(line);
  file_.Write("\n");
  unflushed_ = true;
  // Fault ranks above Error, so both reach the file at once, with whatever was waiting before
  // them.
  if (level >= LogLevel::Error) Flush();

  lines_.push_back(std::move(line));
  if (lines_.size() > kLinesKept) lines_.pop_front();
  ++line_count_;
}

void Journal::Flush() {
  if (std::exchange(unflushed_, false)) file_.Flush();
}

int Journal::Count(std::string_view text, long long first_line) const {
  // With 5000 lines written and 4000 kept, a `first_line` of 4900 searches the last 100 and 0
  // searches all 4000.
  const auto recent = std::clamp<long long>(line_count_ - first_line, 0, std::ssize(lines_));
  return std::count_if(lines_.end() - recent, lines_.end(),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
}

void WriteLog(LogLevel level, std::string_view text) {
  if (current_journal) return current_journal->Write(level, text);
  Echo(LineOf(level, text));
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  WriteLog(level, fmt::vformat(format, args));
}

}  // namespace engine
