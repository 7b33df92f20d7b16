/*
 * Shows cards that leave by themselves after a time. The transition card takes the last level's
 * number from the global data, shows the matching title and text, fades them and requests the
 * following level's scene. The two notices share one timer, which counts up to a limit and then
 * requests the scene that the class names.
 */
#include "game/frontend/cards/transition_title_controller.h"

#include "engine/animation/tween.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

namespace {

/// The localized entry for the level, or nothing when the list has none for it.
void ShowEntry(engine::Text* text, const std::vector<std::string>& keys, int index) {
  if (!text) return;
  // A level outside the list clears the text, so that whatever it held before does not show.
  if (index < 0 || index >= static_cast<int>(keys.size())) {
    text->SetText("");
    return;
  }
  const LocalizationManager* words = LocalizationManager::Instance();
  text->SetText(words ? words->GetText(keys[index]) : keys[index]);
}

// A template, because each notice has a Type of its own while the fields come from the shared
// base.
template <class T>
void DescribeNotice(engine::Type<T>& type) {
  type.Field("TimeForTransitionToNextScene", &T::TimeForTransitionToNextScene)
      .Field("m_fCurrentTime", &T::m_fCurrentTime)
      .Field("m_bStartToTickTime", &T::m_bStartToTickTime);
}

}  // namespace

void TransitionTitleController::Describe(engine::Type<TransitionTitleController>& type) {
  type.Field("TitleList", &TransitionTitleController::TitleList)
      .Field("ContentList", &TransitionTitleController::ContentList)
      .Field("TransitionTime", &TransitionTitleController::TransitionTime)
      .Field("TitleText", &TransitionTitleController::TitleText)
      .Field("ContentText", &TransitionTitleController::ContentText)
      .Method("StartTransition", &TransitionTitleController::StartTransition);
}

void TransitionTitleController::OnStart() { StartRoutine(StartTransition(), "StartTransition"); }

engine::Routine TransitionTitleController::StartTransition() {
  const int level = GlobalData::LastLevelID();
  ShowEntry(TitleText.Get(), TitleList, level);
  ShowEntry(ContentText.Get(), ContentList, level);
  // With the default of 2 the text stands for 2 seconds and fades for 2 more, so the scene is
  // requested after about 4.
  co_await engine::Seconds(TransitionTime);
  for (engine::Text* text : {TitleText.Get(), ContentText.Get()}) {
    if (text) engine::Tween::FadeTo(&text->object(), 0, {.seconds = TransitionTime});
  }
  co_await engine::Seconds(TransitionTime);
  // The lists are indexed by the last level and the scene by the one after: at 2, entry 2 is shown
  // and level 3 follows. The number is read again here, so a change during the waits counts.
  Initiate::Fade(GlobalUtil::GetSceneNameByLevelID(GlobalData::LastLevelID() + 1), engine::kBlack, 2);
}

void TimedNotice::OnFrame() {
  if (!m_bStartToTickTime) return;
  m_fCurrentTime += engine::DeltaTime();
  if (TimeForTransitionToNextScene <= m_fCurrentTime) {
    // Stopping the clock first means the scene is requested once and not on every later frame.
    m_bStartToTickTime = false;
    Initiate::Fade(NextScene(), engine::kBlack, 2);
  }
}

void AntiEnthrallment::Describe(engine::Type<AntiEnthrallment>& type) { DescribeNotice(type); }

void LoginPlatformChooseComponent::Describe(engine::Type<LoginPlatformChooseComponent>& type) { DescribeNotice(type); }

}  // namespace game
