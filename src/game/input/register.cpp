/*
 * Hands the engine's type registry the input types in four groups: managers and the input module
 * manager, pointer and cursor types, device inputs, and controller tip components. It creates no
 * instances itself; a type left out here is not registered by this function.
 */
#include "game/input/register.h"

#include "game/input/devices/controller_tips.h"
#include "game/input/devices/devices.h"
#include "game/input/handlers/input_module.h"
#include "game/input/kestrum_input_manager.h"
#include "game/input/pointer/cursor_manager.h"
#include "game/input/pointer/mobile_joy_controller.h"

namespace game {

void RegisterInputTypes(engine::TypeRegistry& types) {
  types.Add<KestrumInputManager, InputManagerGenerator, DifferentControllerSetting, InputModuleManager>();
  types.Add<Mobile_JoyController, CursorManager, MouseCursorUI>();
  types.Add<KeyboardInput, PS4DualShockInput, SwitchInput>();
  types.Add<ControllerTipBannerComponent, ControllerTipUI, SwitchOrPS4HideObject, SwitchOrPS4KeyIcon,
            CheckPS4ConfirmButtonPic>();
}

}  // namespace game
