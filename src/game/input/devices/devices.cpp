/*
 * Turns the engine's keys, named buttons and named axes into the answers of InputInterface. The
 * keyboard asks the engine afresh at each call. The two pads instead copy their buttons and axes
 * in OnFrame, and their answers in the header read those copies, so a pad's answer is as fresh as
 * its last OnFrame. The DualShock pad exists from OnStart on, and a resting one answers until
 * then.
 */
#include "game/input/devices/devices.h"

#include "engine/input/input.h"

namespace game {

namespace {

using engine::Input;
using engine::Key;

/// -1 while `negative` is held, which wins; +1 while `positive` is held.
float KeyAxis(Key negative, Key positive) {
  if (Input::IsHeld(negative)) return -1;
  return Input::IsHeld(positive) ? 1.f : 0.f;
}

using InputUtils::ButtonState;
using InputUtils::Stick;

ButtonState Named(std::string name) { return ButtonState{std::move(name)}; }

Stick Axes(std::string horizontal, std::string vertical) {
  Stick stick;
  stick.horizontal_name = std::move(horizontal);
  stick.vertical_name = std::move(vertical);
  return stick;
}

}  // namespace

// The three flags are taken together, so code that reads them later in the frame sees one
// consistent picture. The pads choose among them: state for as long as it is held, down or up for
// the press or the release.
void InputUtils::ButtonState::Update() {
  state = Input::IsButtonHeld(buttonname);
  down = Input::WasButtonPressed(buttonname);
  up = Input::WasButtonReleased(buttonname);
}

void InputUtils::Stick::Update() {
  horizontal = Input::Axis(horizontal_name);
  // The sign is turned here once for the pads' sticks and d-pads alike: an axis value of 0.4 is
  // stored as -0.4.
  vertical = -Input::Axis(vertical_name);
  raw = {horizontal, vertical};
  // A vector of length zero cannot be normalized, so a stick at rest gives zero. Otherwise raw
  // keeps how far it is pushed and dir only where: raw (0.3, -0.4) has length 0.5 and gives dir
  // (0.6, -0.8).
  dir = glm::length(raw) > 0 ? glm::normalize(raw) : engine::Vec2(0);
}

bool KeyboardInput::system_menu() const { return Input::WasPressed(Key::Return); }
bool KeyboardInput::cancel() const { return Input::WasPressed(Key::X); }
bool KeyboardInput::submit() const { return Input::WasPressed(Key::Z); }
bool KeyboardInput::delete_() const { return Input::WasPressed(Key::J); }
bool KeyboardInput::answer_menu() const { return Input::WasPressed(Key::R); }
bool KeyboardInput::play_and_pause() const { return Input::WasPressed(Key::P); }
bool KeyboardInput::replay() const { return Input::WasPressed(Key::Backspace); }
// Winding reads the held key, not the press, so it goes on until the key is let go.
float KeyboardInput::fast_forward() const { return Input::IsHeld(Key::M) ? 1.f : 0.f; }
float KeyboardInput::fast_backward() const { return Input::IsHeld(Key::N) ? 1.f : 0.f; }
bool KeyboardInput::volume_up() const { return Input::WasPressed(Key::RightBracket); }
bool KeyboardInput::volume_down() const { return Input::WasPressed(Key::LeftBracket); }
engine::Vec2 KeyboardInput::direction() const { return {KeyAxis(Key::A, Key::D), KeyAxis(Key::W, Key::S)}; }
// KeyAxis gives -1 for Up, and the minus turns it into +1, because the interface wants sticks with
// y up. The d-pad above has y down and so takes W as -1 unchanged.
engine::Vec2 KeyboardInput::leftstick() const { return {KeyAxis(Key::Left, Key::Right), -KeyAxis(Key::Up, Key::Down)}; }
engine::Vec2 KeyboardInput::rightstick() const {
  return {KeyAxis(Key::Delete, Key::PageDown), -KeyAxis(Key::Home, Key::End)};
}
bool KeyboardInput::actor_button() const { return Input::WasPressed(Key::L); }
bool KeyboardInput::tab() const { return Input::WasPressed(Key::T); }
bool KeyboardInput::right_stick_btn() const { return Input::WasPressed(Key::Digit0); }

// The pad number goes into each name: with n = 1 the square button is "Square_1" and the left
// stick's horizontal axis "joystick 1 analog 0". The names must agree with those in the engine's
// input settings.
PS4DualShockInput::Joystick::Joystick(int n)
    : joystick_id(n),
      square(Named(fmt::format("Square_{}", n))),
      triangle(Named(fmt::format("Triangle_{}", n))),
      cross(Named(fmt::format("Cross_{}", n))),
      circle(Named(fmt::format("Circle_{}", n))),
      L1(Named(fmt::format("L1_{}", n))),
      R1(Named(fmt::format("R1_{}", n))),
      L3(Named(fmt::format("L3_{}", n))),
      R3(Named(fmt::format("R3_{}", n))),
      pad_button(Named(fmt::format("TouchPad_{}", n))),
      options(Named(fmt::format("Options_{}", n))),
      direction(Axes(fmt::format("joystick {} analog 5", n), fmt::format("joystick {} analog 6", n))),
      leftstick(Axes(fmt::format("joystick {} analog 0", n), fmt::format("joystick {} analog 1", n))),
      rightstick(Axes(fmt::format("joystick {} analog 3", n), fmt::format("joystick {} analog 4", n))),
      L2Name(fmt::format("joystick {} analog 7", n)),
      R2Name(fmt::format("joystick {} analog 2", n)) {}

void PS4DualShockInput::Joystick::Update() {
  // A button missing from this list would keep its flags false, since nothing else here refreshes
  // them.
  for (ButtonState* button : {&square, &triangle, &circle, &cross, &L1, &R1, &L3, &R3, &pad_button, &options}) {
    button->Update();
  }
  direction.Update();
  leftstick.Update();
  rightstick.Update();
  L2 = Input::Axis(L2Name);
  // R2 is stored with its sign turned, so an axis value of -0.8 becomes 0.8, while L2 is kept as
  // it comes.
  R2 = -Input::Axis(R2Name);
}

void PS4DualShockInput::Describe(engine::Type<PS4DualShockInput>& type) {
  type.Field("enter_button_assign", &PS4DualShockInput::enter_button_assign);
}

void PS4DualShockInput::OnFrame() {
  if (joystick_1) joystick_1->Update();
  if (joystick_2) joystick_2->Update();
}

const PS4DualShockInput::Joystick& PS4DualShockInput::Pad() const {
  // Built at the first call and shared from then on. It is not updated, so its flags stay false
  // and its axes zero, and the accessors need no check for a missing pad.
  static const Joystick kAtRest(1);
  return joystick_1 ? *joystick_1 : kAtRest;
}

void SwitchInput::Describe(engine::Type<SwitchInput>& type) { type.Field("joyid", &SwitchInput::joyid); }

SwitchInput::SwitchInput()
    : X(Named("joystick button 3")),
      Y(Named("joystick button 2")),
      A(Named("joystick button 1")),
      B(Named("joystick button 0")),
      Minus(Named("joystick button 6")),
      Add(Named("joystick button 7")),
      L(Named("joystick button 4")),
      R(Named("joystick button 5")),
      LeftStickBtn(Named("joystick button 8")),
      RightStickBtn(Named("joystick button 9")),
      ZL(Named("joystick button 10")),
      ZR(Named("joystick button 11")),
      joy_direction(Axes("NX_Direction_X", "NX_Direction_Y")),
      joy_leftstick(Axes("NX_LeftStick_X", "NX_LeftStick_Y")),
      joy_rightstick(Axes("NX_RightStick_X", "NX_RightStick_Y")) {}

void SwitchInput::OnFrame() {
  for (ButtonState* button : {&X, &Y, &A, &B, &Minus, &Add, &L, &R, &LeftStickBtn, &RightStickBtn, &ZL, &ZR}) {
    button->Update();
  }
  joy_direction.Update();
  joy_leftstick.Update();
  joy_rightstick.Update();
}

}  // namespace game
