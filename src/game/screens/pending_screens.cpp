// TODO: placeholders until the level screens land; weak, so that their own definitions replace them. Delete this file
// then.
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/ui_press_any_key_component.h"
#include "game/screens/widgets/ui_text_localization_component.h"

namespace game {

[[gnu::weak]] void BulletDataManager::DeleteALLBulletData() {}
[[gnu::weak]] void BulletDataManager::DeleteBulletDataByLevel(int) {}
[[gnu::weak]] void BulletDataManager::DeleteDlcBulletData(unsigned, int) {}
[[gnu::weak]] void UIPressAnyKeyComponent::StartToWait(engine::Callback<> ac) { m_ac.Add(std::move(ac)); }
[[gnu::weak]] bool UIPressAnyKeyComponent::WaitKey(engine::SceneObject*, engine::SceneObject*) { return false; }
[[gnu::weak]] void UIRoot::OnPauseGame() {}
[[gnu::weak]] void UIRoot::OnResumeGame() {}
[[gnu::weak]] void UITextLocalizationComponent::ResetTagText(std::string text) { TagOfText = std::move(text); }
[[gnu::weak]] void UITextLocalizationComponent::OnEnable() {}
[[gnu::weak]] void UITextLocalizationComponent::OnStep() {}

}  // namespace game
