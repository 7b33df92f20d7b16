#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/controls.h"

namespace engine {

/// Where devices, scripts and tests put input in. It takes effect in the next Input phase. A second change of the same
/// control waits for the frame after that, with all that follows it, so that no press is too short to be seen.
class InputFeed {
 public:
  /// Pressing a key that is already down repeats it for text entry.
  static void SetHeld(InputSource source, bool held);
  /// Down in one frame and up in the next.
  static void Tap(InputSource source);
  static void SetPad(PadControl control, float amount);
  static void AttachPad(std::string name);
  static void DetachPad(std::string name);

  /// In pixels from the bottom left corner.
  static void MoveMouseTo(Vec2 position);
  /// For a device that knows the motion better than the positions tell, as with a locked cursor.
  static void MoveMouse(Vec2 position, Vec2 motion);
  /// The pointer hovers over nothing until it moves again.
  static void LeaveWindow();
  static void TurnWheel(float notches);
  /// Finger 0 works the mouse.
  static void SetFinger(int finger, Vec2 position, bool down);

  static void TypeText(std::string text);
  /// What the input method shows before the player has settled on it.
  static void Compose(std::string text);
};

}  // namespace engine
