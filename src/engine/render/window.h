#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// What Screen needs from a driver.
class Window {
 public:
  virtual ~Window() = default;

  virtual glm::ivec2 Size() const = 0;
  /// Whether anybody can see the frames. If not, they are only drawn to be captured.
  virtual bool IsWatched() const = 0;

  virtual void SetMode(glm::ivec2 size, bool full_screen) = 0;
  virtual void SetNeverSleep(bool never_sleep) = 0;
  virtual void SetCursorPicture(const Texture* picture, Vec2 hot_spot) = 0;
  virtual void SetCursorMode(bool visible, bool locked) = 0;
  virtual bool OpenWebAddress(const std::string& address) = 0;
  /// Text is being typed near that area, in pixels from the bottom left corner, so that the system's input method
  /// shows its choices there; nothing when no text is being typed.
  virtual void SetTextInputArea(std::optional<Rect> area) = 0;
  /// Shows the finished frame, and waits as long as the frame rate asks for.
  virtual void Present(int frame_rate) = 0;
};

}  // namespace engine
