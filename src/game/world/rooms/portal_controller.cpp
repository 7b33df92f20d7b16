/*
 * Keeps CurrentOccValue in step with the listener's distance from the portal, recomputing it on
 * each frame while there is a player and a positive radius.
 */
#include "game/world/rooms/portal_controller.h"

#include <algorithm>

#include "game/framework/game_mgr.h"
#include "game/world/avatar/player.h"

namespace game {

void PortalController::Describe(engine::Type<PortalController>& type) {
  type.Field("Radius", &PortalController::Radius)
      .Field("MaxOccValue", &PortalController::MaxOccValue)
      .Field("CurrentOccValue", &PortalController::CurrentOccValue);
}

// Gives the value a start for portals whose frames leave it alone.
void PortalController::OnStart() { CurrentOccValue = MaxOccValue; }

void PortalController::OnFrame() {
  const GameMgr* level = GameMgr::GetInstance();
  if (Radius <= 0 || !level || !level->Player) return;
  const float distance = GroundDistance(level->Player->Position(), object().Position());
  // With MaxOccValue 0.2 and Radius 4, a distance of 2 gives 0.2 + 0.5 * 0.8 = 0.6. The clamp
  // holds it at 1 from the radius outwards.
  CurrentOccValue = MaxOccValue + std::clamp(distance / Radius, 0.0f, 1.0f) * (1 - MaxOccValue);
}

}  // namespace game
