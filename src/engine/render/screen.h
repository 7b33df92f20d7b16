#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace engine {

class Texture;

/// The window as the game sees it.
class Screen {
 public:
  /// The picture's, in pixels.
  static int Width();
  static int Height();
  static Vec2 Size();

  /// Full screen always takes the monitor's own resolution; a window gets that size as far as it fits. A choice made on
  /// the command line holds over this.
  static void SetResolution(int width, int height, bool full_screen);
  static bool IsFullScreen();

  /// Frames a second that the game is held to; 0 or less leaves it to the monitor.
  static void SetTargetFrameRate(int rate);
  static int TargetFrameRate();
  static void SetNeverSleep(bool never_sleep);

  /// Null gives the system's arrow. The hot spot is counted from the picture's top left corner.
  static void SetCursor(Texture* picture, Vec2 hot_spot = {0, 0});
  static Texture* Cursor();
  static void SetCursorVisible(bool visible);
  static bool IsCursorVisible();
  /// A locked cursor is hidden and stays in the window, and the mouse reports only its movement.
  static void SetCursorLocked(bool locked);
  static bool IsCursorLocked();

  /// Where text is being typed, for the system's input method; nothing while no text field has the focus.
  static void SetTextInputArea(std::optional<Rect> area);

  /// Draws the scene as it is now and reads it back. Best called at the end of a frame. Empty, with an error in the
  /// log, when there is nothing to draw with.
  static Pixels Capture();

  /// Shows an http or https address in the player's browser. Anything else is refused with an error in the log.
  static bool OpenWebAddress(const std::string& address);
};

}  // namespace engine
