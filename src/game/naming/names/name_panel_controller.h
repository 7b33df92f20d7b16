#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace game {

class InteractDragController;

/// The level screen's list of names, with one flag for each actor.
class NamePanelController final : public engine::Component {
 public:
  /// The flags of a question-type panel fill answer lines instead of naming actors.
  enum class NamePanelType { NamePanelType_Name, NamePanelType_Question };

  static void Describe(engine::Type<NamePanelController>& type);

  void OnWake() override;
  void OnStart() override;

  void Init();
  void GenerateFlagUIs();
  /// Tells each flag its neighbours.
  void SetControllerDirections();
  void SetDefaultControllerFocusedUI();
  /// This panel's flags, whichever type it is.
  std::vector<engine::Ref<InteractDragController>> GetQuestionFlagList() const;
  bool CanInteracted() const { return can_interact_; }
  void SetCanInteracted(bool can_interact);

  engine::Ref<engine::SceneObject> HeadlineGo, L3MoveGo;
  NamePanelType CurrentNamePanelType = NamePanelType::NamePanelType_Name;
  engine::Ref<engine::SceneObject> FlagTemplate;
  float GapX = 0;
  float GapY = 0;
  engine::Ref<engine::SceneObject> m_PS4HelpIcon;
  /// When it has a name, it plays as the panel wakes.
  engine::AnimationClip Mobile;
  engine::Color CanInteractedBGColor, NormalBGColor, CanInteractedTextColor, NormalTextColor;
  bool Inited = false;
  bool SetFlagToActor = false;
  std::vector<engine::Ref<InteractDragController>> QuestionFlagList;

 private:
  bool IsQuestionType() const { return CurrentNamePanelType == NamePanelType::NamePanelType_Question; }
  engine::Vec2 NextFlagPlace(engine::Vec2 last, int index, engine::Vec2 size, bool shakes) const;
  void FitQuestionPanel(int actor_count);
  void ShowHeadline(bool naming);

  bool can_interact_ = false;
};

}  // namespace game
