#include "game/screens/ui_root.h"

namespace game {

// TODO: the screen root. Minimal bodies that the story timeline and the avatar call.
UIRoot* UIRoot::GetInstance() { return nullptr; }
void UIRoot::SetTotalTime(double /*seconds*/) {}
void UIRoot::SetSubtitle(const std::string& /*text*/) {}
void UIRoot::ClickPlayNoBtnSound() {}
void UIRoot::SetNamePanelCanInteracted(bool /*flag*/, bool /*changeGameState*/) {}

}  // namespace game
