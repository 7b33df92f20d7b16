#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// Names are known for the values from -1 to below this limit. Specialise it for an enum with larger values.
template <class Enum>
inline constexpr int kEnumLimit = 24;

namespace detail {

/// Takes the enumerator out of the compiler's name for this function; a value without a name shows as a cast.
template <auto kValue>
constexpr auto SpelledName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(name.rfind("= ") + 2);
  name.remove_suffix(1);
  name = name.substr(name.find_last_of(":)") + 1);
  return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
  return std::array{SpelledName<static_cast<Enum>(kIndex - 1)>()...};
}
(std::make_integer_sequence<int, kEnumLimit<Enum> + 1>());

}  // namespace detail

/// The enumerator as it is spelled in the code; empty for a value that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const int number = static_cast<int>(value);
  return number >= -1 && number < kEnumLimit<Enum> ? detail::kEnumNames<Enum>[number + 1] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int number = -1; number < kEnumLimit<Enum> && !name.empty(); ++number) {
    if (detail::kEnumNames<Enum>[number + 1] == name) return static_cast<Enum>(number);
  }
  return std::nullopt;
}

}  // namespace engine
