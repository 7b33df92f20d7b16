#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// Text is UTF-8, and nothing here depends on the locale.
namespace engine {

/// Lower-cases Latin, Greek and Cyrillic letters.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// Keeps empty pieces: an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// An invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// A stretch counted in characters, cut to what there is.
std::string Characters(std::string_view text, int first, int count);

/// The whole text must be the number, apart from blanks around it and a sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// How values appear in logs and stored lines: True and False, enums by name, vectors as "(1.0, 2.0, 3.0)".
inline std::string ToText(std::string_view text) { return std::string(text); }
std::string ToText(Vec3 vector);
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> std::string ToText(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(value).empty() ? fmt::to_string(static_cast<int>(value)) : std::string(EnumName(value));
  } else {
    return fmt::to_string(value);
  }
}

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string> arguments);

/// Fills a pattern that is only known at run time, such as a localized text: "{0}" is the first argument, "{0:D2}" pads
/// it to two digits, "{0:F2}" gives it two decimals. A place without an argument stays as it is.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
  return FillPattern(pattern, {ToText(arguments)...});
}

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

}  // namespace engine
