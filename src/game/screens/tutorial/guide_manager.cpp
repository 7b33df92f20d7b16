#include "game/screens/tutorial/guide_manager.h"

namespace game {

// TODO: the first-play guide.
bool GuideManager::IsInGuide1Situation() const { return false; }

}  // namespace game
