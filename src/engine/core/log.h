#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum_names.h"

namespace engine {

/// A Fault is an error in the content (unknown type, field, method, asset, sound; a dangling reference). It fails a
/// running script and the content check.
enum class LogLevel { Info, Warning, Error, Fault };

/// Writes one line to the running world's log, or to standard error when there is no world. Main thread only.
void WriteLog(LogLevel level, std::string_view text);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

namespace detail {

/// An enum goes into a log line by its name (a value without one by its number); anything else as it is.
template <class T>
using Logged = std::conditional_t<std::is_enum_v<std::remove_cvref_t<T>>, std::string, T>;

template <class T>
decltype(auto) Loggable(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    const std::string_view name = EnumName(value);
    return name.empty() ? fmt::to_string(static_cast<std::underlying_type_t<T>>(value)) : std::string(name);
  } else {
    return (value);
  }
}

}  // namespace detail

template <class... Args>
void LogInfo(fmt::format_string<detail::Logged<Args>...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(detail::Loggable(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<detail::Logged<Args>...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(detail::Loggable(args)...));
}

template <class... Args>
void LogError(fmt::format_string<detail::Logged<Args>...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(detail::Loggable(args)...));
}

template <class... Args>
void LogFault(fmt::format_string<detail::Logged<Args>...> format, Args&&... args) {
  WriteLog(LogLevel::Fault, format, fmt::make_format_args(detail::Loggable(args)...));
}

}  // namespace engine
