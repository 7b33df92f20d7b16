#pragma once

#include <map>
#include <memory>

union SDL_Event;
struct _SDL_GameController;

namespace drivers {

class SdlWindow;

/// Hands the window's keyboard, mouse, touch and pad events to the engine's input feed.
class SdlInput {
 public:
  explicit SdlInput(SdlWindow& window);
  SdlInput(const SdlInput&) = delete;
  ~SdlInput();

 private:
  void Take(const SDL_Event& event);
  void TakePad(const SDL_Event& event);
  int FingerNumber(long long touch_finger, bool down);

  SdlWindow& window_;
  std::map<int, _SDL_GameController*> pads_;
  /// SDL's finger ids to ours: the first finger down is 0, and so the mouse.
  std::map<long long, int> fingers_;
};

}  // namespace drivers
