#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/input/controls.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  /// In pixels from the bottom left corner.
  Vec2 position{0};
  Vec2 delta{0};
};

/// What the player's devices are doing. The answers stay the same for a whole frame. Tests and devices put input in
/// through InputFeed.
class Input {
 public:
  /// `Input::IsHeld(Key::A)`, `Input::WasPressed(MouseButton::Left)`, `Input::WasReleased(PadControl::South)`.
  static bool IsHeld(InputSource source);
  static bool WasPressed(InputSource source);
  static bool WasReleased(InputSource source);
  /// How far it is pushed; 1 or 0 for a key or button.
  static float Amount(InputSource source);

  /// Keys, mouse buttons and pad buttons all count.
  static bool IsAnyKeyHeld();
  static bool WasAnyKeyPressed();
  static bool WasAnyPadButtonPressed();

  /// In pixels from the bottom left corner.
  static Vec2 MousePosition();
  /// Also while the cursor is locked.
  static Vec2 MouseDelta();
  /// Notches turned in this frame, away from the player being positive.
  static float MouseWheel();
  /// Finger 0 and the left mouse button are one and the same.
  static const std::vector<Touch>& Touches();

  /// All attached pads act as one. y is up.
  static Vec2 LeftStick();
  static Vec2 DPad();
  static const std::vector<std::string>& PadNames();
  /// Told the name of each pad that is attached from now on.
  static CallbackList<const std::string&>& PadAttached();

  /// Named buttons and axes such as "Horizontal", "Mouse X" and "Fire1": see named_controls.cpp. An unknown name is
  /// logged once and reads as at rest.
  static float Axis(std::string_view name);
  static bool IsButtonHeld(std::string_view name);
  static bool WasButtonPressed(std::string_view name);
  static bool WasButtonReleased(std::string_view name);
};

}  // namespace engine
