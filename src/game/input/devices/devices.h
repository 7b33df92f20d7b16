#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/input/devices/input_interface.h"

namespace game {

/// The pieces that the pads refresh once a frame.
namespace InputUtils {

/// A named button of the engine's input settings, read once a frame.
struct ButtonState {
  void Update();

  std::string buttonname;
  bool state = false;
  bool down = false;
  bool up = false;
};

/// Two named axes of the engine's input settings, with y turned so that up is negative.
struct Stick {
  void Update();

  std::string horizontal_name, vertical_name;
  float horizontal = 0;
  float vertical = 0;
  engine::Vec2 raw{0};
  engine::Vec2 dir{0};
};

}  // namespace InputUtils

/// The keyboard, on fixed keys.
class KeyboardInput final : public engine::Component, public InputInterface {
 public:
  static void Describe(engine::Type<KeyboardInput>&) {}

  bool system_menu() const override;
  bool cancel() const override;
  bool submit() const override;
  bool delete_() const override;
  bool answer_menu() const override;
  bool play_and_pause() const override;
  bool replay() const override;
  float fast_forward() const override;
  float fast_backward() const override;
  bool volume_up() const override;
  bool volume_down() const override;
  engine::Vec2 direction() const override;
  engine::Vec2 leftstick() const override;
  engine::Vec2 rightstick() const override;
  bool actor_button() const override;
  bool tab() const override;
  bool right_stick_btn() const override;
};

/// The first of up to two DualShock pads, through the named buttons and axes of the input settings.
class PS4DualShockInput final : public engine::Component, public InputInterface {
 public:
  struct Joystick {
    explicit Joystick(int n);
    void Update();

    /// The face buttons, the touch pad and options in capitals, as the pad's own labels read.
    const InputUtils::ButtonState& CROSS() const { return cross; }
    const InputUtils::ButtonState& CIRCLE() const { return circle; }
    const InputUtils::ButtonState& SQUARE() const { return square; }
    const InputUtils::ButtonState& TRIANGLE() const { return triangle; }
    const InputUtils::ButtonState& PAD_BUTTON() const { return pad_button; }
    const InputUtils::ButtonState& OPTIONS() const { return options; }

    int joystick_id;
    InputUtils::ButtonState square, triangle, cross, circle, L1, R1, L3, R3, pad_button, options;
    InputUtils::Stick direction, leftstick, rightstick;
    std::string L2Name, R2Name;
    float L2 = 0;
    float R2 = 0;
  };

  static void Describe(engine::Type<PS4DualShockInput>& type);
  void OnStart() override { joystick_1.emplace(1); }
  void OnFrame() override;

  bool system_menu() const override { return Pad().OPTIONS().state; }
  bool cancel() const override { return Back().state; }
  bool submit() const override { return Confirm().state; }
  bool delete_() const override { return Pad().SQUARE().down; }
  bool answer_menu() const override { return Pad().TRIANGLE().state; }
  bool play_and_pause() const override { return Pad().L1.up; }
  bool replay() const override { return Pad().R1.up; }
  float fast_forward() const override { return Pad().R2; }
  float fast_backward() const override { return Pad().L2; }
  bool volume_up() const override { return Pad().direction.horizontal > 0.1f; }
  bool volume_down() const override { return Pad().direction.horizontal < -0.1f; }
  engine::Vec2 direction() const override { return Pad().direction.dir; }
  engine::Vec2 leftstick() const override { return Pad().leftstick.raw; }
  engine::Vec2 rightstick() const override { return Pad().rightstick.raw; }
  bool actor_button() const override { return Confirm().down; }
  bool tab() const override { return Pad().L1.state && Pad().R1.state; }
  bool right_stick_btn() const override { return Pad().R3.state; }

  std::optional<Joystick> joystick_1, joystick_2;
  /// Non-zero makes Cross confirm and Circle go back.
  int enter_button_assign = 0;

 private:
  /// A pad at rest before the first frame.
  const Joystick& Pad() const;
  const InputUtils::ButtonState& Confirm() const { return enter_button_assign != 0 ? Pad().CROSS() : Pad().CIRCLE(); }
  const InputUtils::ButtonState& Back() const { return enter_button_assign != 0 ? Pad().CIRCLE() : Pad().CROSS(); }
};

/// A Switch pad, through the named buttons and axes of the input settings.
class SwitchInput final : public engine::Component, public InputInterface {
 public:
  static void Describe(engine::Type<SwitchInput>& type);
  SwitchInput();
  void OnFrame() override;

  bool system_menu() const override { return Add.down; }
  bool cancel() const override { return B.down; }
  bool submit() const override { return A.down; }
  bool delete_() const override { return Y.down; }
  bool answer_menu() const override { return X.down; }
  bool play_and_pause() const override { return L.up; }
  bool replay() const override { return R.up; }
  float fast_forward() const override { return ZR.state ? 0.7f : 0.f; }
  float fast_backward() const override { return ZL.state ? 0.7f : 0.f; }
  bool volume_up() const override { return joy_direction.horizontal > 0.1f; }
  bool volume_down() const override { return joy_direction.horizontal < -0.1f; }
  engine::Vec2 direction() const override { return joy_direction.dir; }
  engine::Vec2 leftstick() const override { return joy_leftstick.raw; }
  engine::Vec2 rightstick() const override { return joy_rightstick.raw; }
  bool actor_button() const override { return A.down; }
  bool tab() const override { return L.state && R.state; }
  bool right_stick_btn() const override { return RightStickBtn.down; }

  int joyid = 1;
  InputUtils::ButtonState X, Y, A, B, Minus, Add, L, R, LeftStickBtn, RightStickBtn, ZL, ZR;
  InputUtils::Stick joy_direction, joy_leftstick, joy_rightstick;
};

}  // namespace game
