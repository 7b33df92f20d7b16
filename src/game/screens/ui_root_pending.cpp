/*
 * Gives mostly empty bodies for the screen root, the tutorials and the comment data. The two
 * functions that hand out an object return null, so callers have to test the result.
 */
#include "game/framework/game_mgr.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"

namespace game {

// TODO: the screen root, comments and tutorials.
UIRoot* UIRoot::GetInstance() { return nullptr; }
// Unlike its neighbours this one acts, passing the call on when there is a game manager.
void UIRoot::OnEnterMainScene() {
  if (GameMgr* game = GameMgr::GetInstance()) game->EnterMainScene();
}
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
UITutorialsComponent* UITutorialsComponent::s_TutorialsCom() { return nullptr; }
void UITutorialsComponent::OnTimeLineEnding() {}
void BulletDataManager::ReloadData() {}

}  // namespace game
