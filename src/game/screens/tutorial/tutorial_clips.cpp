/*
 * Timeline clips that tie a story sequence to the tutorial and to the first-play guide. One keeps
 * a hint over a world object's place on the screen, one switches the question function, and one
 * starts a guide. They reach the running tutorial or guide through its static accessor and do
 * nothing while that is null. The two tutorial clips also compare their own TutorialIndex with the
 * player's step, so a clip meant for another step has no effect.
 */
#include "game/screens/tutorial/tutorial_clips.h"

#include "engine/render/camera.h"
#include "game/screens/tutorial/guide_manager.h"
#include "game/screens/tutorial/ui_tutorials_component.h"

namespace game {

// Projects the target to screen coordinates and adds the offset in x and y: a target seen at (400,
// 300) with an offset of (20, -10) puts the hint at (420, 290). The hint keeps its own z, because
// the projected one belongs to the target. If anything is missing or the step differs, the hint
// stays where it was.
void TutorialTipsFollowActorBehaviour::OnProcess(engine::SceneObject* /*bound*/) {
  const UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom();
  const engine::Camera* camera = engine::Camera::Main();
  if (!tutorials || tutorials->GetTutorialIndex() != TutorialIndex || !TargetTrans || !TargetTips || !camera) return;
  const engine::Vec3 on_screen = camera->WorldToScreen(TargetTrans->Position());
  const engine::Vec3 kept = TargetTips->Position();
  TargetTips->SetPosition({on_screen.x + OffsetPosition.x, on_screen.y + OffsetPosition.y, kept.z});
}

void TutorialTipsFollowActorClip::Describe(engine::Type<TutorialTipsFollowActorClip>& type) {
  type.Base<engine::Clip>()
      .Field("TargetObject", &TutorialTipsFollowActorClip::TargetObject)
      .Field("TransObject", &TutorialTipsFollowActorClip::TransObject)
      .Field("OffsetPosition", &TutorialTipsFollowActorClip::OffsetPosition)
      .Field("TutorialIndex", &TutorialTipsFollowActorClip::TutorialIndex);
}

// Turns the two object types into references once, when the behaviour is made. A type with no
// registered object leaves its reference null, and OnProcess then returns early.
std::unique_ptr<engine::ClipBehaviour> TutorialTipsFollowActorClip::MakeBehaviour(
    engine::Director& /*director*/) const {
  // The cache is mutable because this method is const; the lookup is repeated as long as it has
  // found nothing.
  if (!m_TutorialsCom) m_TutorialsCom = UITutorialsComponent::s_TutorialsCom();
  auto behaviour = std::make_unique<TutorialTipsFollowActorBehaviour>();
  behaviour->OffsetPosition = OffsetPosition;
  behaviour->TutorialIndex = TutorialIndex;
  if (const UITutorialsComponent* tutorials = m_TutorialsCom) {
    if (const UITutorialObject* target = tutorials->GetTutorialObjectByTyp(TargetObject))
      behaviour->TargetTrans = &target->object();
    if (const UITutorialObject* tips = tutorials->GetTutorialObjectByTyp(TransObject))
      behaviour->TargetTips = &tips->object();
  }
  return behaviour;
}

void TutorialTipsFollowActorTrack::Describe(engine::Type<TutorialTipsFollowActorTrack>& type) {
  type.Base<engine::Track>();
}

std::unique_ptr<engine::Clip> TutorialTipsFollowActorTrack::MakeDefaultClip() const {
  return std::make_unique<TutorialTipsFollowActorClip>();
}

void TutorialTipsQuestionFunctionBehaviour::Describe(engine::Type<TutorialTipsQuestionFunctionBehaviour>& type) {
  type.Base<engine::Clip>()
      .Field("TutorialIndex", &TutorialTipsQuestionFunctionBehaviour::TutorialIndex)
      .Field("OpenFlag", &TutorialTipsQuestionFunctionBehaviour::OpenFlag);
}

void TutorialTipsQuestionFunctionBehaviour::OnPlay() {
  UITutorialsComponent* tutorials = UITutorialsComponent::s_TutorialsCom();
  // A play at another step returns before the flag is set, so it does not use up the clip's single
  // run.
  if (m_bPauseFinished || !tutorials || tutorials->GetTutorialIndex() != TutorialIndex) return;
  m_bPauseFinished = true;
  tutorials->OpenQuestionFunction(OpenFlag);
}

void GuideBehaviour::Describe(engine::Type<GuideBehaviour>& type) {
  type.Base<engine::Clip>().Field("GuildIndex", &GuideBehaviour::GuildIndex);
}

void GuideBehaviour::OnPlay() {
  GuideManager* guides = GuideManager::Instance();
  // A guide that is already showing is not replaced, and the default GuildIndex of -1 shows
  // nothing.
  if (!guides || !guides->IsInGuide1Situation() || guides->IsInGuide || GuildIndex < 0) return;
  guides->CurrentGuideIndex = GuildIndex;
  guides->ShowGuid(GuildIndex);
}

}  // namespace game
