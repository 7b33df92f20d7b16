/*
 * Shows numbered guides, pausing the level while one is up and resuming it afterwards. Trigger and
 * ExecGuide set CurrentGuideIndex and go through ShowGuid, which skips any guide already marked in
 * GlobalData. HideGuide is reached from a timer or, for guide 1, from OnFrame once a name has been
 * flagged. GuidePanelController puts the text on its label.
 */
#include "game/screens/tutorial/guide_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

/// The guide that waits for the first name flag instead of a timer.
constexpr int kFlagGuide = 1;

// Only the search for "intro" ignores case; the visit count is looked up under the scene name
// exactly as it is written.
bool IsIntroVisit(int times) {
  std::string scene = engine::Scenes().ActiveName();
  std::transform(scene.begin(), scene.end(), scene.begin(), [](unsigned char c) { return std::tolower(c); });
  return scene.find("intro") != std::string::npos && GlobalData::GetSceneTimes(engine::Scenes().ActiveName()) == times;
}

}  // namespace

void GuideManager::Describe(engine::Type<GuideManager>& type) {
  type.Field("CurrentGuideIndex", &GuideManager::CurrentGuideIndex)
      .Field("IsInGuide", &GuideManager::IsInGuide)
      .Field("GuideGoList", &GuideManager::GuideGoList)
      .Field("GuideHideAnim", &GuideManager::GuideHideAnim)
      .Field("GuideShowAnim", &GuideManager::GuideShowAnim)
      .Field("AnimationRGo", &GuideManager::AnimationRGo)
      .Field("StopRGo", &GuideManager::StopRGo)
      .Field("GuideHideTime", &GuideManager::GuideHideTime)
      .Method("Trigger", &GuideManager::Trigger)
      .Method("ShowGuid", &GuideManager::ShowGuid)
      .Method("HideGuide", &GuideManager::HideGuide)
      .Method("ExecGuide", &GuideManager::ExecGuide);
}

void GuideManager::Trigger(int index) {
  if (index < 0) return;
  // Must be set before ShowGuid, which uses it to decide on the timer, and HideGuide later uses it
  // to pick the image to hide.
  CurrentGuideIndex = index;
  ShowGuid(index);
}

void GuideManager::ShowGuid(int index) {
  auto& shown = GlobalData::GuildAlreadyShowDic();
  if (const auto found = shown.find(index); found != shown.end() && found->second) return;
  // Marked before anything is displayed, so a second call for the same index returns above.
  shown[index] = true;
  const LocalizationManager* localization = LocalizationManager::Instance();
  // The index forms the text key, so guide 3 looks up "guide3".
  const std::string text = localization ? localization->GetText(fmt::format("guide{}", index)) : std::string();
  // The guide outlives the level's screen; without one there is only the pause.
  if (UIRoot* root = UIRoot::GetInstance()) {
    root->ShowGuideText(text);
    root->ShowGuideImage(index);
  }
  IsInGuide = true;
  if (GameMgr* level = GameMgr::GetInstance()) level->PauseGame();
  // Guide 1 gets no timer here; OnFrame ends it instead.
  if (CurrentGuideIndex != kFlagGuide) {
    StartRoutine(DelayToInvokeDo({this, &GuideManager::HideGuide}, GuideHideTime), "HideGuide");
  }
}

void GuideManager::OnFrame() {
  if (!IsInGuide || CurrentGuideIndex != kFlagGuide) return;
  const GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  // One flagged entry is enough, and returning at once keeps HideGuide from running again for a
  // second one.
  for (const InteractDragController* flag : level->NameUIList) {
    if (flag && flag->Flagged) {
      GlobalData::FlagGuideFinish() = true;
      HideGuide();
      return;
    }
  }
}

void GuideManager::HideGuide() {
  IsInGuide = false;
  if (UIRoot* root = UIRoot::GetInstance()) {
    root->HideGuideText();
    root->HideGuideImage(CurrentGuideIndex);
  }
  if (GameMgr* level = GameMgr::GetInstance()) level->ResumeGame();
}

// Unlike Trigger, this sets a timer for guide 1 as well, with the caller's delay in seconds.
void GuideManager::ExecGuide(int guideIndex, float time) {
  CurrentGuideIndex = guideIndex;
  ShowGuid(guideIndex);
  StartRoutine(DelayToInvokeDo({this, &GuideManager::HideGuide}, time), "HideGuide");
}

bool GuideManager::IsInGuide1Situation() const { return IsIntroVisit(1); }

// Guide 4 belongs to the second recorded visit to an intro scene, guide 1 to the first.
bool GuideManager::IsInGuide4Situation() const { return IsIntroVisit(2); }

// The callback is taken by value, so the coroutine holds its own copy while it waits.
engine::Routine GuideManager::DelayToInvokeDo(engine::Callback<> action, float delaySeconds) {
  co_await engine::Seconds(delaySeconds);
  action();
}

void GuidePanelController::Describe(engine::Type<GuidePanelController>& type) {
  type.Field("GuideMode", &GuidePanelController::GuideMode)
      .Method("ShowGuideText", &GuidePanelController::ShowGuideText)
      .Method("HideGuideText", &GuidePanelController::HideGuideText);
}

void GuidePanelController::OnStart() { GuideTextGo = object().Find("GuideText"); }

void GuidePanelController::ShowGuideText(const std::string& text) {
  // Looked up again on each call, so the text can be shown even before OnStart has run.
  GuideTextGo = object().Find("GuideText");
  if (!GuideTextGo) return;
  GuideTextGo->SetActive(true);
  if (auto* label = GuideTextGo->Get<engine::Text>()) label->SetText(text);
}

void GuidePanelController::HideGuideText() {
  if (!GuideTextGo) return;
  GuideTextGo->SetActive(false);
  // Emptied as well as hidden, so old text can't reappear if the label is switched on by other
  // means.
  if (auto* label = GuideTextGo->Get<engine::Text>()) label->SetText("");
}

}  // namespace game
