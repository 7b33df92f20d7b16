#pragma once

#include <memory>

#include "engine/sequencer/timeline.h"
#include "game/screens/tutorial/ui_tutorial_object.h"

namespace game {

class UITutorialsComponent;

/// Keeps a tutorial hint beside a thing in the world as the camera sees it, at the tutorial step of its clip.
class TutorialTipsFollowActorBehaviour final : public engine::ClipBehaviour {
 public:
  void OnProcess(engine::SceneObject* bound) override;

  engine::Ref<engine::SceneObject> TargetTrans, TargetTips;
  engine::Vec2 OffsetPosition{0};
  int TutorialIndex = 0;
};

class TutorialTipsFollowActorClip final : public engine::Clip {
 public:
  static void Describe(engine::Type<TutorialTipsFollowActorClip>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;
  bool Blends() const override { return true; }

  TutorialObjectType TargetObject{};
  TutorialObjectType TransObject{};
  engine::Vec2 OffsetPosition{0};
  int TutorialIndex = 0;

 private:
  mutable engine::Ref<UITutorialsComponent> m_TutorialsCom;
};

class TutorialTipsFollowActorTrack final : public engine::Track {
 public:
  static void Describe(engine::Type<TutorialTipsFollowActorTrack>& type);

 protected:
  std::unique_ptr<engine::Clip> MakeDefaultClip() const override;
};

/// Opens or closes the question function once, at the tutorial step of its clip.
class TutorialTipsQuestionFunctionBehaviour final : public engine::ScriptedClip<TutorialTipsQuestionFunctionBehaviour> {
 public:
  static void Describe(engine::Type<TutorialTipsQuestionFunctionBehaviour>& type);
  void OnPlay() override;

  int TutorialIndex = 0;
  bool OpenFlag = false;
  bool m_bPauseFinished = false;
};

/// Shows a first-play guide on the first visit of an introduction.
class GuideBehaviour final : public engine::ScriptedClip<GuideBehaviour> {
 public:
  static void Describe(engine::Type<GuideBehaviour>& type);
  void OnPlay() override;

  int GuildIndex = -1;
};

}  // namespace game
