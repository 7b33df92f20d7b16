#pragma once

#include <vector>

#include "game/screens/tutorial/ui_tutorial_object.h"

namespace game {

class QuestionPanelController;
class UITutorialTipsWindow;

/// The tutorial of a scene: knows its objects by type, and which step the player has reached.
class UITutorialsComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UITutorialsComponent>& type);
  /// The loaded scene's controller, once it has started.
  static UITutorialsComponent* s_TutorialsCom();

  void OnStart() override;

  /// The first object of a type stays.
  void RegisterObject(UITutorialObject* item);
  UITutorialObject* GetTutorialObjectByTyp(TutorialObjectType object_type) const;
  void ShowTutorialObjectByType(TutorialObjectType object_type, bool bShow);
  /// How many tutorials the player has finished.
  int GetTutorialIndex() const;
  bool IsStageOfTutorials(int nFinishedCounts) const;

  void OpenQuestionFunction(bool bOpen);
  /// Applies a switch that was given before the question rows existed.
  void ResetQuestionPanel();
  QuestionPanelController* GetQuestionPannelCtrl() const;

  void _tutorial1st();
  void _tutorial2nd();
  void _ShowTipsWindow(int nIndexContext);
  void OnTimeLineEnding();
  void ActorClick();
  void OnLevelSoundFinish() {}
  void _startTutorial() {}

  int CountsOfObjects = 0;
  std::vector<engine::Ref<UITutorialObject>> TutorialObjects;
  /// The tutorial scene's place in the build list.
  int SceneIndexOfTutorials = 0;

 private:
  void CheckRegistryComplete();

  bool m_bStart = false;
  bool m_bDataFinished = false;
  engine::Ref<QuestionPanelController> m_panelCtrl;
  engine::Ref<UITutorialTipsWindow> m_tipsWindow;
  bool m_bInitQuestionPanel = false;
  bool m_bOpenQuestionPanel = false;
};

}  // namespace game
