/*
 * Counts physics steps for a started action and, once its time is up, calls the finishing hook,
 * which the timed handler turns into its event.
 */
#include "engine/scene/run_wide.h"
#include "game/screens/widgets/timed_actions.h"

namespace game {

// TODO: the timed UI actions; only the plain timed handler is here.
void UIBaseActionPlayComponent::Describe(engine::Type<UIBaseActionPlayComponent>& type) {
  type.Field("TimeForMoving", &UIBaseActionPlayComponent::TimeForMoving)
      .Method("StartPlay", &UIBaseActionPlayComponent::StartPlay);
}

void UIBaseActionPlayComponent::StartPlay() {
  m_bStartPlay = true;
  m_fCurrentPlayTime = 0;
}

void UIBaseActionPlayComponent::OnStep() {
  if (!m_bStartPlay) return;
  m_fCurrentPlayTime += engine::kPhysicsStep;
  // The flag drops before the hook, so an action that restarts itself from _PlayFinished keeps
  // running.
  if (m_fCurrentPlayTime >= TimeForMoving) {
    m_bStartPlay = false;
    _PlayFinished();
  }
  _FixedUpdateCallBack();
}

void UITimeExecuteHandler::Describe(engine::Type<UITimeExecuteHandler>& type) {
  type.Base<UIBaseActionPlayComponent>().Field("EventHandler", &UITimeExecuteHandler::EventHandler);
}

}  // namespace game
