#pragma once

#include <memory>
#include <vector>

#include "engine/input/action_set.h"
#include "engine/scene/component.h"

namespace game {

/// Everything that keys and pads can do in a level. The names are the keys of the stored bindings text.
class PlayerActions final : public engine::ActionSet {
 public:
  /// Binds nothing: DifferentControllerSetting and the stored text do.
  static std::unique_ptr<PlayerActions> CreateWithDefaultBindings() { return std::make_unique<PlayerActions>(); }

  engine::Action& Play = Add("Play");
  engine::Action& Restart = Add("Restart");
  engine::Action& MoveMode = Add("MoveMode");
  engine::Action& Submit = Add("Submit");
  engine::Action& Flag = Add("Flag");
  engine::Action& Cancel = Add("Cancel");
  engine::Action& Close = Add("Close");
  engine::Action& MoveLeft = Add("Move Left");
  engine::Action& MoveRight = Add("Move Right");
  engine::Action& MoveUp = Add("Move Up");
  engine::Action& MoveDown = Add("Move Down");
  engine::Action& UILeft = Add("UI Left");
  engine::Action& UIRight = Add("UI Right");
  engine::Action& UIUp = Add("UI Up");
  engine::Action& UIDown = Add("UI Down");
  engine::Action& Backward = Add("Backward");
  engine::Action& Forward = Add("Forward");
  engine::TwoAxisAction Move{MoveLeft, MoveRight, MoveDown, MoveUp};
  engine::TwoAxisAction UIMove{UILeft, UIRight, UIDown, UIUp};
};

/// One way of triggering an action.
struct ControllerData {
  static void Describe(engine::Type<ControllerData>& type);

  engine::PadControl inputControl = engine::PadControl::None;
  engine::MouseButton mouseControl = engine::MouseButton::Left;
  engine::Key keyControl = engine::Key::None;
};

/// The default bindings, beside the input manager. Only the pad controls for Play are used.
class DifferentControllerSetting final : public engine::Component {
 public:
  static void Describe(engine::Type<DifferentControllerSetting>& type);
  void AddDefaultBindings(PlayerActions& actions) const;

  std::vector<ControllerData> LstPlayData, LstMoveModData, LstFlagData;
};

}  // namespace game
