#pragma once

namespace game {

/// What the player steers the game with.
enum ControlMode : int { ControlMode_Mouse, ControlMode_Controller };

}  // namespace game
