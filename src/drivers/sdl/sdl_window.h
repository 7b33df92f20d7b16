#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/window.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace drivers {

struct WindowOptions {
  std::string title;
  /// These two hold over the game's own wishes.
  bool windowed = false;
  std::optional<glm::ivec2> size;
};

/// The size of a window that fits `share` of the display, in the shape of `size`; never larger than `size`.
glm::ivec2 FitWindowSize(glm::ivec2 display, glm::ivec2 size, float share);

/// The real window, with its OpenGL context and the system's event queue.
class SdlWindow final : public engine::Window {
 public:
  /// Null, with the reason in `error`, when there is no display or no OpenGL 3.3.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow() override;

  /// The listener gets every event from now on.
  void Listen(std::function<void(const SDL_Event&)> listener);
  /// Empties the event queue: tells the world of focus and close, and the listeners of everything.
  void PumpEvents();
  /// From the window coordinates of an event to screen pixels, with y up.
  engine::Vec2 ToScreen(engine::Vec2 window_point) const;
  SDL_Window* handle() const { return window_; }

  glm::ivec2 Size() const override { return size_; }
  bool IsWatched() const override;
  void SetMode(glm::ivec2 size, bool full_screen) override;
  void SetNeverSleep(bool never_sleep) override;
  void SetCursorPicture(const engine::Texture* picture, engine::Vec2 hot_spot) override;
  void SetCursorMode(bool visible, bool locked) override;
  bool OpenWebAddress(const std::string& address) override;
  void SetTextInputArea(std::optional<engine::Rect> area) override;
  void Present(int frame_rate) override;

 private:
  explicit SdlWindow(WindowOptions options) : options_(std::move(options)) {}
  bool Create();
  /// The size of the monitor that the window is on.
  glm::ivec2 DisplaySize() const;
  void ReadSize();
  void WaitForFrame(int frame_rate);

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  glm::ivec2 size_{1};
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
  std::chrono::steady_clock::time_point next_frame_;
};

}  // namespace drivers
