#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/tutorial/guide_manager.h"
#include "game/screens/tutorial/ui_tutorial_tips.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"

namespace game {

// TODO: the screen root, comments and tutorials.
UIRoot* UIRoot::GetInstance() { return nullptr; }
void UIRoot::ClickPlayNoBtnSound() {}
void UIRoot::InitPanels() {}
void UIRoot::OnCloseConfirmPanel() {}
void UIRoot::OnCloseResultPanel() {}
void UIRoot::PauseBullets() {}
void UIRoot::ResumeBullets() {}
void UIRoot::PlaySubmitAudioEffect() {}
void UIRoot::SetCamera() {}
void UIRoot::SetEyesMaskActive(bool) {}
void UIRoot::SetTotalTime(double) {}
void UIRoot::SetUIVisible(bool) {}
engine::Camera* UIRoot::GetCamera() const { return nullptr; }
void UIRoot::OnPressPause() {}
void UIRoot::OnPressResume() {}
UITutorialObject* UITutorialsComponent::GetTutorialObjectByTyp(TutorialObjectType) const { return nullptr; }
UITutorialsComponent* UITutorialsComponent::s_TutorialsCom() { return nullptr; }
void UITutorialsComponent::OnTimeLineEnding() {}
void BulletDataManager::ReloadData() {}
// The story's subtitles and tutorial clips, and the avatar's change of room, call these.
void UIRoot::SetSubtitle(const std::string&) {}
void UIRoot::SetNamePanelCanInteracted(bool, bool) {}
UITutorialObject* UITutorialsComponent::GetTutorialObjectByTyp(TutorialObjectType) const { return nullptr; }
void UITutorialsComponent::ShowTutorialObjectByType(TutorialObjectType, bool) {}
int UITutorialsComponent::GetTutorialIndex() const { return 0; }
void UITutorialTipsWindow::OnEnable() {}
void UITutorialTipsWindow::ShowTitle() {}
bool GuideManager::IsInGuide1Situation() const { return false; }

}  // namespace game
