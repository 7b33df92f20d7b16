#include "game/screens/ui_root.h"

namespace game {

// TODO: the screen root.
UIRoot* UIRoot::GetInstance() { return nullptr; }
void UIRoot::ClickPlayNoBtnSound() {}

}  // namespace game
