#include "game/screens/tutorial/ui_tutorials_component.h"

#include "game/screens/tutorial/ui_tutorial_tips.h"

namespace game {

// TODO: the tutorials. Minimal bodies that the tutorial clips of the story call.
UITutorialsComponent* UITutorialsComponent::s_TutorialsCom() { return nullptr; }
UITutorialObject* UITutorialsComponent::GetTutorialObjectByTyp(TutorialObjectType /*object_type*/) const {
  return nullptr;
}
void UITutorialsComponent::ShowTutorialObjectByType(TutorialObjectType /*object_type*/, bool /*bShow*/) {}
int UITutorialsComponent::GetTutorialIndex() const { return 0; }
void UITutorialTipsWindow::OnEnable() {}
void UITutorialTipsWindow::ShowTitle() {}

}  // namespace game
