#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum_names.h"

namespace engine {

// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Return, Escape, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  LeftBracket, RightBracket, Minus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote, BackQuote,
  /// Any key without a name here. It still counts as "any key".
  Other,
  Count
};

/// The face buttons are named by where they lie. Sticks run from -1 to 1 with y up, and each half of a stick is also a
/// control from 0 to 1.
enum class PadControl {
  None,
  South, East, West, North, LeftBumper, RightBumper, LeftStickButton, RightStickButton, Start, Back, TouchPad,
  DPadLeft, DPadRight, DPadDown, DPadUp, LeftTrigger, RightTrigger,
  LeftStickX, LeftStickY, RightStickX, RightStickY,
  LeftStickLeft, LeftStickRight, LeftStickDown, LeftStickUp,
  RightStickLeft, RightStickRight, RightStickDown, RightStickUp,
  Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

template <>
inline constexpr int kEnumLimit<Key> = static_cast<int>(Key::Count);
template <>
inline constexpr int kEnumLimit<PadControl> = static_cast<int>(PadControl::Count);
template <>
inline constexpr int kEnumLimit<MouseButton> = static_cast<int>(MouseButton::Count);

/// Anything that can be held down.
using InputSource = std::variant<Key, MouseButton, PadControl>;

/// The enumerator's name in any letter case; a digit stands for its key.
std::optional<Key> ParseKey(std::string_view name);
std::optional<PadControl> ParsePadControl(std::string_view name);

/// "Key.Space", "Mouse.Left", "Pad.South".
std::string SourceName(InputSource source);
std::optional<InputSource> ParseSource(std::string_view name);

}  // namespace engine
