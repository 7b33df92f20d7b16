/*
 * Passes the game's wishes on to the window and remembers those that the game can ask back. The
 * getters for full screen, frame rate and cursor answer from that record, so they work without a
 * window too. Calls that would change nothing are mostly stopped here before they reach the
 * window.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSizeWithoutWindow{1920, 1080};

/// What the game has asked for.
struct Wishes {
  bool full_screen = false;
  int frame_rate = 0;
  Ref<Texture> cursor;
  bool cursor_visible = true;
  bool cursor_locked = false;
  std::optional<Rect> text_input_area;
};

Window* TheWindow() { return RunWide<Stage>().window; }

// Visibility and lock travel together, so each public setter passes the other's remembered value.
// The record starts as visible and unlocked; asking for just that at the start sends nothing.
void SetCursorMode(bool visible, bool locked) {
  Wishes& wishes = RunWide<Wishes>();
  if (visible == wishes.cursor_visible && locked == wishes.cursor_locked) return;
  wishes.cursor_visible = visible;
  wishes.cursor_locked = locked;
  if (Window* window = TheWindow()) window->SetCursorMode(visible, locked);
}

// Refuses blanks and control characters anywhere in the address. Reading bytes as unsigned lets
// those above 127 pass instead of counting as negative. The scheme must be in lower case.
bool IsWebAddress(std::string_view address) {
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

int Screen::Width() { return static_cast<int>(Size().x); }

int Screen::Height() { return static_cast<int>(Size().y); }

Vec2 Screen::Size() { return TheWindow() ? TheWindow()->Size() : kSizeWithoutWindow; }

void Screen::SetResolution(int width, int height, bool full_screen) {
  RunWide<Wishes>().full_screen = full_screen;
  // Raises each side to at least 1, so 0 x 600 becomes 1 x 600.
  if (Window* window = TheWindow()) window->SetMode(glm::max(glm::ivec2(width, height), 1), full_screen);
}

bool Screen::IsFullScreen() { return RunWide<Wishes>().full_screen; }

void Screen::SetTargetFrameRate(int rate) { RunWide<Wishes>().frame_rate = rate; }

int Screen::TargetFrameRate() { return RunWide<Wishes>().frame_rate; }

void Screen::SetNeverSleep(bool never_sleep) {
  if (Window* window = TheWindow()) window->SetNeverSleep(never_sleep);
}

void Screen::SetCursor(Texture* picture, Vec2 hot_spot) {
  // Null is not stopped here, so a return to the arrow always goes on to the window.
  if (picture && picture == Cursor()) return;
  RunWide<Wishes>().cursor = picture;
  if (Window* window = TheWindow()) window->SetCursorPicture(picture, hot_spot);
}

Texture* Screen::Cursor() { return RunWide<Wishes>().cursor; }

void Screen::SetCursorVisible(bool visible) { SetCursorMode(visible, IsCursorLocked()); }

bool Screen::IsCursorVisible() { return RunWide<Wishes>().cursor_visible; }

void Screen::SetCursorLocked(bool locked) { SetCursorMode(IsCursorVisible(), locked); }

bool Screen::IsCursorLocked() { return RunWide<Wishes>().cursor_locked; }

void Screen::SetTextInputArea(std::optional<Rect> area) {
  std::optional<Rect>& known = RunWide<Wishes>().text_input_area;
  if (known == area) return;
  known = area;
  if (Window* window = TheWindow()) window->SetTextInputArea(area);
}

// Paints first, so that the picture read back is of the present scene; graphics is only reached
// once painting has succeeded.
Pixels Screen::Capture() {
  return RunWide<Painter>().PaintFrame() ? RunWide<Stage>().graphics->ReadScreen() : Pixels();
}

bool Screen::OpenWebAddress(const std::string& address) {
  if (!IsWebAddress(address)) {
    LogError("Not a web address: {}", address);
    return false;
  }
  LogInfo("Opening {}", address);
  // False also without a window, or when the window reports failure.
  return TheWindow() && TheWindow()->OpenWebAddress(address);
}

}  // namespace engine
