/*
 * Translates SDL events into the engine's own keys, buttons and pad controls and pushes them into
 * InputFeed. The constructor registers a listener with the window, so events arrive while the
 * window pumps its queue: Take handles keyboard, text, mouse and touch, and passes the rest to
 * TakePad. Positions are converted to screen pixels with y up on the way. The only state kept
 * between events is the open pads and the numbers of the fingers that are down.
 */
#include "drivers/sdl/sdl_input.h"

#include <SDL.h>

#include <string>

#include "drivers/sdl/sdl_window.h"
#include "engine/input/input_feed.h"

namespace drivers {
namespace {

using engine::InputFeed;
using engine::Key;
using engine::MouseButton;
using engine::PadControl;

// Sint16 reaches -32768 on the negative side, one step beyond this, which is why PadAxisOf clamps.
constexpr float kStickRange = 32767;

// The three ranges rely on Key listing its letters, digits and function keys consecutively, in
// SDL's order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. The code is a keycode, so it
// follows the keyboard layout and not the key's physical place.
Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  static const std::pair<SDL_Keycode, Key> kOthers[] = {
      {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_SPACE, Key::Space},
      {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},
      {SDLK_INSERT, Key::Insert},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_LCTRL, Key::LeftControl},
      {SDLK_RCTRL, Key::RightControl},
      {SDLK_LALT, Key::LeftAlt},
      {SDLK_RALT, Key::RightAlt},
      {SDLK_LEFTBRACKET, Key::LeftBracket},
      {SDLK_RIGHTBRACKET, Key::RightBracket},
      {SDLK_MINUS, Key::Minus},
      {SDLK_EQUALS, Key::Equals},
      {SDLK_COMMA, Key::Comma},
      {SDLK_PERIOD, Key::Period},
      {SDLK_SLASH, Key::Slash},
      {SDLK_BACKSLASH, Key::Backslash},
      {SDLK_SEMICOLON, Key::Semicolon},
      {SDLK_QUOTE, Key::Quote},
      {SDLK_BACKQUOTE, Key::BackQuote},
  };
  for (const auto& [sdl, key] : kOthers) {
    if (sdl == code) return key;
  }
  // Keys not listed, among them the digits of the number pad, share this one value.
  return Key::Other;
}

// Empty for further buttons, such as those at the side; Take then ignores the whole event, its
// position included.
std::optional<MouseButton> MouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

PadControl PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadControl::South;
    case SDL_CONTROLLER_BUTTON_B:
      return PadControl::East;
    case SDL_CONTROLLER_BUTTON_X:
      return PadControl::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadControl::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadControl::LeftBumper;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadControl::RightBumper;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadControl::LeftStickButton;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadControl::RightStickButton;
    case SDL_CONTROLLER_BUTTON_START:
      return PadControl::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadControl::Back;
    case SDL_CONTROLLER_BUTTON_TOUCHPAD:
      return PadControl::TouchPad;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadControl::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadControl::DPadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadControl::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadControl::DPadUp;
    default:
      // Unlisted buttons give None, which TakePad still hands to the feed.
      return PadControl::None;
  }
}

/// SDL's y axes point down; ours point up.
std::pair<PadControl, float> PadAxisOf(Uint8 axis, Sint16 value) {
  // -32768 / 32767 is slightly below -1 and is cut to -1. A stick pushed fully up on a y axis
  // therefore comes out as exactly 1 after the sign change. Triggers rest at 0 in SDL, so they run
  // from 0 to 1.
  const float amount = std::max(value / kStickRange, -1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return {PadControl::LeftStickX, amount};
    case SDL_CONTROLLER_AXIS_LEFTY:
      return {PadControl::LeftStickY, -amount};
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return {PadControl::RightStickX, amount};
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return {PadControl::RightStickY, -amount};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return {PadControl::LeftTrigger, amount};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return {PadControl::RightTrigger, amount};
    default:
      return {PadControl::None, 0};
  }
}

}  // namespace

SdlInput::SdlInput(SdlWindow& window) : window_(window) {
  // Touches are turned into the mouse here, as finger 0, not by SDL.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL also announces pads that are already plugged in as added, so they are opened through
  // TakePad like later ones.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // SDL may start with text input on. It is stopped here, so text events wait until the window is
  // given a text input area.
  SDL_StopTextInput();
  // The listener holds this object's address and is not taken back, so the window must not pump
  // events once this object is gone.
  window_.Listen([this](const SDL_Event& event) { Take(event); });
}

SdlInput::~SdlInput() {
  // Pads are closed while the controller subsystem is still running.
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Take(const SDL_Event& event) {
  const auto at = [this](int x, int y) { return window_.ToScreen(engine::Vec2(x, y)); };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats are not filtered out, so a key held down may report itself as held many times.
      InputFeed::SetHeld(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      InputFeed::TypeText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      InputFeed::Compose(event.edit.text);
      break;
    case SDL_MOUSEMOTION: {
      // ToScreen adds an offset and flips y. Subtracting two converted points cancels the offset
      // and leaves the scale: with 800x600 points on 1600x1200 pixels it is (2, -2), so a movement
      // of (3, 4) becomes (6, -8).
      const engine::Vec2 scale = window_.ToScreen({1, 1}) - window_.ToScreen({0, 0});
      InputFeed::MoveMouse(at(event.motion.x, event.motion.y),
                           engine::Vec2(event.motion.xrel, event.motion.yrel) * scale);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const std::optional<MouseButton> button = MouseButtonOf(event.button.button)) {
        // The mouse is moved first, so that the button changes at the place of the click and not
        // at the last known position.
        InputFeed::MoveMouseTo(at(event.button.x, event.button.y));
        InputFeed::SetHeld(*button, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEWHEEL:
      InputFeed::TurnWheel(event.wheel.preciseY);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::LeaveWindow();
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const bool down = event.type != SDL_FINGERUP;
      const glm::ivec2 size = window_.Size();
      // SDL gives touch positions as shares of the window with y down. On 1600x1200 pixels, (0.25,
      // 0.25) becomes (400, 900).
      const engine::Vec2 position{event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y};
      InputFeed::SetFinger(FingerNumber(event.tfinger.fingerId, down), position, down);
      break;
    }
    default:
      TakePad(event);
  }
}

// Events of every open pad go to the same controls; the feed is not told which pad they came from.
void SdlInput::TakePad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad `which` is a device index, but for a removed one it is an instance id.
      // The map is therefore keyed by the instance id, asked for once the pad is open.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        const char* name = SDL_GameControllerName(pad);
        InputFeed::AttachPad(name ? name : "Pad");
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
        // The name belongs to the open controller, so it is read and handed on before the close.
        const char* name = SDL_GameControllerName(found->second);
        InputFeed::DetachPad(name ? name : "Pad");
        SDL_GameControllerClose(found->second);
        pads_.erase(found);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      InputFeed::SetPad(PadButtonOf(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const auto [control, amount] = PadAxisOf(event.caxis.axis, event.caxis.value);
      InputFeed::SetPad(control, amount);
      break;
    }
    default:
      break;
  }
}

// Gives a new finger the lowest number not in use, and keeps it until the finger lifts. If fingers
// 0 and 1 are down and 0 lifts, the next one to land becomes 0 while the other stays 1.
int SdlInput::FingerNumber(long long touch_finger, bool down) {
  const auto found = fingers_.find(touch_finger);
  int number = 0;
  if (found != fingers_.end()) {
    number = found->second;
  } else {
    while (std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second == number; })) ++number;
    fingers_[touch_finger] = number;
  }
  // Erased only after the number has been read, so the lifting event still carries the finger's
  // own number.
  if (!down) fingers_.erase(touch_finger);
  return number;
}

}  // namespace drivers
