/*
 * Clips that change the tutorial screen or pause the game when play enters them. Three of the four
 * behaviours act only while the tutorial stands at the index set on the clip, and each latches a
 * flag once it has acted, so a later entry on the same behaviour does nothing. The fourth has
 * neither check and pauses on every entry that is not a resume. The show clip hands its settings
 * to a separate behaviour, while the others hold their settings themselves.
 */
#include "game/timeline/movement/tutorial_clips.h"

#include "game/framework/game_mgr.h"
#include "game/screens/tutorial/ui_tutorial_tips.h"
#include "game/screens/tutorial/ui_tutorials_component.h"

namespace game {
namespace {

// Also false when there is no tutorials component, so code past this check can use the component
// without a null test.
bool AtStep(int index) {
  const UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom();
  return tutorials && tutorials->GetTutorialIndex() == index;
}

void PauseTheGame() {
  if (GameMgr* level = GameMgr::GetInstance()) level->PauseGame();
}

}  // namespace

void TransformShowBehaviour::OnPlay() {
  // All tests come before the flag is set, so entering the clip at another step does not use up
  // its one show.
  if (!TutorialCom || TutorialCom->GetTutorialIndex() != TutorialIndex || m_bShowFinished) return;
  m_bShowFinished = true;
  TutorialCom->ShowTutorialObjectByType(TypeOfObject, ShowFlag);
}

void TransformShowClip::Describe(engine::Type<TransformShowClip>& type) {
  type.Base<engine::Clip>()
      .Field("ShowFlag", &TransformShowClip::ShowFlag)
      .Field("TutorialIndex", &TransformShowClip::TutorialIndex)
      .Field("TypeOfObject", &TransformShowClip::TypeOfObject);
}

std::unique_ptr<engine::ClipBehaviour> TransformShowClip::MakeBehaviour(engine::Director& /*director*/) const {
  // The lookup is kept for later behaviours, in a mutable member because this method is const. A
  // null result is looked up again next time.
  if (!m_TutorialCom) m_TutorialCom = UITutorialsComponent::s_TutorialsCom();
  auto behaviour = std::make_unique<TransformShowBehaviour>();
  behaviour->ShowFlag = ShowFlag;
  behaviour->TutorialIndex = TutorialIndex;
  behaviour->TypeOfObject = TypeOfObject;
  behaviour->TutorialCom = m_TutorialCom;
  return behaviour;
}

void TransformShowTrack::Describe(engine::Type<TransformShowTrack>& type) { type.Base<engine::Track>(); }

std::unique_ptr<engine::Clip> TransformShowTrack::MakeDefaultClip() const {
  return std::make_unique<TransformShowClip>();
}

void TimeLinePauseBehaviour::Describe(engine::Type<TimeLinePauseBehaviour>& type) {
  type.Base<engine::Clip>().Field("TutorialIndex", &TimeLinePauseBehaviour::TutorialIndex);
}

void TimeLinePauseBehaviour::OnPlay() {
  if (!AtStep(TutorialIndex) || m_bPauseFinished) return;
  PauseTheGame();
  m_bPauseFinished = true;
}

void TimeLineShowObjectBehaviour::Describe(engine::Type<TimeLineShowObjectBehaviour>& type) {
  type.Base<engine::Clip>().Field("trans", &TimeLineShowObjectBehaviour::trans);
}

void TimeLineShowObjectBehaviour::OnPlay() {
  // A resume inside the clip is not a new entry into it.
  if (!IsResuming()) PauseTheGame();
}

void TimeLineTutorialTipsWindowBehaviour::Describe(engine::Type<TimeLineTutorialTipsWindowBehaviour>& type) {
  type.Base<engine::Clip>()
      .Field("TipsContextIndex", &TimeLineTutorialTipsWindowBehaviour::TipsContextIndex)
      .Field("ActiveFlag", &TimeLineTutorialTipsWindowBehaviour::ActiveFlag)
      .Field("TutorialIndex", &TimeLineTutorialTipsWindowBehaviour::TutorialIndex);
}

void TimeLineTutorialTipsWindowBehaviour::OnPlay() {
  if (!AtStep(TutorialIndex) || m_bPauseFinished) return;
  const UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom();
  const UITutorialObject* tips = tutorials->GetTutorialObjectByTyp(TutorialObjectType::TutorialObjectType_TipsWindow);
  auto* window = tips ? tips->Get<UITutorialTipsWindow>() : nullptr;
  // Leaving before the flag is set lets the next entry try again once the window exists.
  if (!window) return;
  window->SetTipsContextIndex(TipsContextIndex);
  window->object().SetActive(ActiveFlag);
  m_bPauseFinished = true;
}

}  // namespace game
