/*
 * Opens an OpenGL window through SDL, feeds its events to the engine and paces its frames. Open
 * starts the video subsystem and then creates window and context; from there on the destructor
 * undoes it all, even after a half-finished Create. PumpEvents brings the size up to date before
 * it calls the listeners, and Present swaps and then waits. Two units meet here: SDL's window
 * points with y down, and drawable pixels with y up, which size_ is measured in.
 */
#include "drivers/sdl/sdl_window.h"

#include <SDL.h>

#include <thread>

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace drivers {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kUsualSize{1920, 1080};
constexpr glm::ivec2 kSmallestSize{320, 240};
/// Leaves a window room for its frame and the desktop's bars.
constexpr float kLargestShareOfDisplay = 0.85f;
constexpr int kUsualRefreshRate = 60;

/// Without a display SDL falls back on drivers that show nothing, which is no use to a player.
bool StartVideo() {
  // Both hints are set before the subsystem starts. SDL would otherwise hold off the screen saver
  // by itself, and swallow the click that brings the window to the front.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was named explicitly is accepted, even one that shows nothing.
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy")) return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

// Without a window, or if its display is unknown, this asks for display 0. The refresh rate is
// always above zero, since WaitForFrame divides by it.
SDL_DisplayMode DesktopMode(SDL_Window* window) {
  SDL_DisplayMode mode{.w = kUsualSize.x, .h = kUsualSize.y};
  SDL_GetDesktopDisplayMode(window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0, &mode);
  if (mode.refresh_rate <= 0) mode.refresh_rate = kUsualRefreshRate;
  return mode;
}

}  // namespace

// Takes the tighter of the two directions and never enlarges. 1920x1080 at a share of 0.85 on a
// display of the same size gives 1632x918; at a share of 1 on 1366x768 the height decides and
// gives 1365x768.
glm::ivec2 FitWindowSize(glm::ivec2 display, glm::ivec2 size, float share) {
  const engine::Vec2 room = engine::Vec2(display) * share / engine::Vec2(glm::max(size, 1));
  return glm::round(engine::Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
  if (!StartVideo()) {
    error = "There is no display to open a window on. Use --headless to run without one.";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow(options));
  if (window->Create()) return window;
  // The window still exists at this point, so its destructor's SDL calls cannot replace the error
  // before it is read.
  error = fmt::format("Cannot open a window with OpenGL 3.3 ({}). Use --headless to run without one.", SDL_GetError());
  return nullptr;
}

bool SdlWindow::Create() {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // A size asked for keeps its shape, and so the layout of that shape, but no more of it than the display holds: a
  // window larger than the display would be centred past its edges, with the panels at both sides cut off.
  const glm::ivec2 size = options_.size ? FitWindowSize(DisplaySize(), *options_.size, 1)
                                        : FitWindowSize(DisplaySize(), kUsualSize, kLargestShareOfDisplay);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (!context_) return false;
  // The minimum never exceeds the opening size: a window asked for at 200x150 may stay that small.
  SDL_SetWindowMinimumSize(window_, std::min(size.x, kSmallestSize.x), std::min(size.y, kSmallestSize.y));
  SDL_GL_SetSwapInterval(1);
  ReadSize();
  return true;
}

SdlWindow::~SdlWindow() {
  if (cursor_) SDL_FreeCursor(cursor_);
  // The context goes before its window, and the video subsystem last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Listen(std::function<void(const SDL_Event&)> listener) { listeners_.push_back(std::move(listener)); }

void SdlWindow::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) engine::Quit();
    if (event.type == SDL_WINDOWEVENT) {
      // Done before the listeners run, so that ToScreen already uses the new size for them.
      ReadSize();
      const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      if (gained || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::World::Current().SetFocus(gained);
    }
    for (const auto& listener : listeners_) listener(event);
  }
}

engine::Vec2 SdlWindow::ToScreen(engine::Vec2 window_point) const {
  glm::ivec2 points{1};
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // Aims at the middle of a point. With 800x600 points on 1600x1200 pixels, (0, 0) becomes pixel
  // (1, 1) and, with y flipped, (1, 1199).
  const engine::Vec2 pixel = (window_point + 0.5f) * engine::Vec2(size_) / engine::Vec2(glm::max(points, 1));
  return {pixel.x, size_.y - pixel.y};
}

glm::ivec2 SdlWindow::DisplaySize() const {
  const SDL_DisplayMode mode = DesktopMode(window_);
  return {mode.w, mode.h};
}

bool SdlWindow::IsWatched() const {
  return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void SdlWindow::SetMode(glm::ivec2 size, bool full_screen) {
  // A size or windowed mode set in the options overrules the game, so its requests are dropped.
  if (options_.windowed || options_.size) return;
  const bool was_full_screen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  if (full_screen && was_full_screen) return;
  if (was_full_screen) SDL_SetWindowFullscreen(window_, 0);

  // Sized by hand for full screen too, as there may be no window manager to do it.
  const glm::ivec2 wanted = full_screen ? DisplaySize() : FitWindowSize(DisplaySize(), size, kLargestShareOfDisplay);
  if (wanted != size_) {
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window_), 0));
    SDL_SetWindowSize(window_, wanted.x, wanted.y);
    SDL_SetWindowPosition(window_, centered, centered);
  }
  // This kind of full screen keeps the desktop's resolution and does not switch the monitor's
  // mode.
  if (full_screen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  ReadSize();
}

void SdlWindow::SetNeverSleep(bool never_sleep) { never_sleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void SdlWindow::SetCursorPicture(const engine::Texture* picture, engine::Vec2 hot_spot) {
  SDL_Cursor* previous = std::exchange(cursor_, nullptr);
  if (picture) {
    // The surface only borrows these bytes, so they must live until it is freed.
    engine::Pixels pixels = picture->pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes.data(), pixels.width, pixels.height, 32,
                                                              pixels.Stride(), SDL_PIXELFORMAT_RGBA32);
    cursor_ = SDL_CreateColorCursor(surface, static_cast<int>(hot_spot.x), static_cast<int>(hot_spot.y));
    SDL_FreeSurface(surface);
  }
  SDL_SetCursor(cursor_ ? cursor_ : SDL_GetDefaultCursor());
  // The old cursor is freed only after SDL has switched to another one.
  if (previous) SDL_FreeCursor(previous);
}

void SdlWindow::SetCursorMode(bool visible, bool locked) {
  SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlWindow::OpenWebAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  engine::LogError("Cannot open {}: {}", address, SDL_GetError());
  return false;
}

/// Only while a field takes text, so that an input method does not swallow the keys that play the game.
void SdlWindow::SetTextInputArea(std::optional<engine::Rect> area) {
  if (!area) return SDL_StopTextInput();
  glm::ivec2 points{1};
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // The reverse of ToScreen: from pixels back to window points.
  const engine::Vec2 scale = engine::Vec2(points) / engine::Vec2(size_);
  // SDL wants the top edge, which is the area's largest y here. At half scale and 1200 pixels
  // high, an area with y 200 and height 40 starts at (1200 - 240) / 2 = 480. The added 1 makes up
  // for the fraction that the cast drops.
  SDL_Rect rect{static_cast<int>(area->x * scale.x), static_cast<int>((size_.y - area->Max().y) * scale.y),
                static_cast<int>(area->width * scale.x) + 1, static_cast<int>(area->height * scale.y) + 1};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void SdlWindow::Present(int frame_rate) {
  // A minimized or hidden window is not swapped, but the wait still follows and keeps the loop
  // from spinning.
  if (IsWatched()) SDL_GL_SwapWindow(window_);
  WaitForFrame(frame_rate > 0 ? frame_rate : DesktopMode(window_).refresh_rate);
}

void SdlWindow::ReadSize() {
  SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
  // Kept at 1 or more, because SetTextInputArea divides by it.
  size_ = glm::max(size_, 1);
}

/// Vertical sync may be missing, or faster than wanted. Where it has already used the time up, this does not wait.
void SdlWindow::WaitForFrame(int frame_rate) {
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / frame_rate;
  // Counting from the last deadline, not from now, keeps small oversleeps from adding up. After a
  // late frame the deadline moves to now, so lost time is not made up by a burst of short frames.
  // At 60 frames the period is about 16.7 ms.
  next_frame_ = std::max(next_frame_ + period, Clock::now());
  std::this_thread::sleep_until(next_frame_);
}

}  // namespace drivers
