#pragma once

#include <memory>

#include "engine/sequencer/timeline.h"
#include "game/screens/tutorial/ui_tutorial_object.h"

namespace game {

class UITutorialsComponent;

/// Shows or hides a tutorial object once, at the tutorial step the clip belongs to.
class TransformShowBehaviour final : public engine::ClipBehaviour {
 public:
  void OnPlay() override;

  bool ShowFlag = false;
  int TutorialIndex = 0;
  TutorialObjectType TypeOfObject{};
  engine::Ref<UITutorialsComponent> TutorialCom;
  bool m_bShowFinished = false;
};

class TransformShowClip final : public engine::Clip {
 public:
  static void Describe(engine::Type<TransformShowClip>& type);
  std::unique_ptr<engine::ClipBehaviour> MakeBehaviour(engine::Director& director) const override;
  bool Blends() const override { return true; }

  bool ShowFlag = false;
  int TutorialIndex = 0;
  TutorialObjectType TypeOfObject{};

 private:
  mutable engine::Ref<UITutorialsComponent> m_TutorialCom;
};

class TransformShowTrack final : public engine::Track {
 public:
  static void Describe(engine::Type<TransformShowTrack>& type);

 protected:
  std::unique_ptr<engine::Clip> MakeDefaultClip() const override;
};

/// Pauses the game once, at the tutorial step the clip belongs to.
class TimeLinePauseBehaviour final : public engine::ScriptedClip<TimeLinePauseBehaviour> {
 public:
  static void Describe(engine::Type<TimeLinePauseBehaviour>& type);
  void OnPlay() override;

  int TutorialIndex = 0;
  bool m_bPauseFinished = false;
};

/// Pauses the game whenever play enters the clip.
class TimeLineShowObjectBehaviour final : public engine::ScriptedClip<TimeLineShowObjectBehaviour> {
 public:
  static void Describe(engine::Type<TimeLineShowObjectBehaviour>& type);
  void OnPlay() override;

  engine::Ref<engine::SceneObject> trans;
};

/// Opens or closes the tips window on one of its texts, once, at the tutorial step the clip belongs to.
class TimeLineTutorialTipsWindowBehaviour final : public engine::ScriptedClip<TimeLineTutorialTipsWindowBehaviour> {
 public:
  static void Describe(engine::Type<TimeLineTutorialTipsWindowBehaviour>& type);
  void OnPlay() override;

  int TipsContextIndex = 0;
  bool ActiveFlag = false;
  int TutorialIndex = 0;
  bool m_bPauseFinished = false;
};

}  // namespace game
