#pragma once

#include <fmt/format.h>

#include <string_view>

namespace engine {

/// A Fault is an error in the content (unknown type, field, method, asset, sound; a dangling reference). It fails a
/// running script and the content check.
enum class LogLevel { Info, Warning, Error, Fault };

/// Writes one line to the running world's log, or to standard error when there is no world. Main thread only.
void WriteLog(LogLevel level, std::string_view text);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogFault(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Fault, format, fmt::make_format_args(args...));
}

}  // namespace engine
