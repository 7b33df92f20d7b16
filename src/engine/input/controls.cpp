/*
 * Converts controls to and from text such as "Key.Space". SourceName writes the form that
 * ParseSource reads back, and saved bindings rely on the two agreeing. Parsing ignores letter
 * case, and text that names no control gives nullopt.
 */
#include "engine/input/controls.h"

#include "engine/core/text.h"

namespace engine {
namespace {

template <class Enum>
std::optional<Enum> ParseAnyCase(std::string_view name, int first = 0) {
  const std::string wanted = ToLower(name);
  // Tries the enumerators in turn up to Count, which is itself excluded. None is a valid match, so
  // callers that don't want it must drop it, as Action::AddBinding does.
  for (int number = first; number < kEnumLimit<Enum>; ++number) {
    const auto value = static_cast<Enum>(number);
    if (ToLower(EnumName(value)) == wanted) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    // "7" gives Digit0 + 7, which is Digit7, so the digit keys must stay in a row in the enum. The
    // full name "Digit7" is found below.
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
  }
  return ParseAnyCase<Key>(name);
}

std::optional<PadControl> ParsePadControl(std::string_view name) { return ParseAnyCase<PadControl>(name); }

std::string SourceName(InputSource source) {
  if (const Key* key = std::get_if<Key>(&source)) return "Key." + std::string(EnumName(*key));
  if (const MouseButton* button = std::get_if<MouseButton>(&source)) {
    return "Mouse." + std::string(EnumName(*button));
  }
  return "Pad." + std::string(EnumName(std::get<PadControl>(source)));
}

std::optional<InputSource> ParseSource(std::string_view name) {
  // Spaces are not removed here; LoadBindings trims each control before the call.
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string device = ToLower(name.substr(0, dot));
  const std::string_view control = name.substr(dot + 1);
  if (device == "key") {
    if (const std::optional<Key> key = ParseKey(control)) return *key;
  } else if (device == "mouse") {
    if (const std::optional<MouseButton> button = ParseAnyCase<MouseButton>(control)) return *button;
  } else if (device == "pad") {
    if (const std::optional<PadControl> pad = ParsePadControl(control)) return *pad;
  }
  return std::nullopt;
}

}  // namespace engine
