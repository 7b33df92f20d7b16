/*
 * Labels scene objects with a type by which the tutorial can find them, so that its code needs no
 * direct reference to a button or hint.
 */
#pragma once

#include "engine/scene/component.h"

namespace game {

// Values count from 0 in the order written, so TipsWindow is 11. Add new entries at the end: one
// put in the middle shifts those after it, and a number kept elsewhere would then mean another
// object.
enum class TutorialObjectType {
  TutorialObjectType_ForwardButton,
  TutorialObjectType_QuestionUI,
  TutorialObjectType_RestartButton,
  TutorialObjectType_AnswerButton,
  TutorialObjectType_TipsChooseName,
  TutorialObjectType_TipsClickActor,
  TutorialObjectType_TipsClickAnswer,
  TutorialObjectType_TipsFollow,
  TutorialObjectType_TipsLeaveOrStay,
  TutorialObjectType_TipsStart,
  TutorialObjectType_TipsTryToMove,
  TutorialObjectType_TipsWindow,
  TutorialObjectType_TipsResumeBtn,
  TutorialObjectType_TipsCindel,
  TutorialObjectType_TipsChangeName,
  TutorialObjectType_TipsPlayerMove,
  TutorialObjectType_TipsPlayerClickMove,
  TutorialObjectType_BackwardButton,
  TutorialObjectType_TipsRestartButton,
  TutorialObjectType_TipsForwardButton,
  TutorialObjectType_TipsBulletSend,
  TutorialObjectType_TipsBulletVisible,
};

/// Marks an object that the tutorial shows, hides or points at.
class UITutorialObject final : public engine::Component {
 public:
  static void Describe(engine::Type<UITutorialObject>& type) {
    type.Field("TypeOfObject", &UITutorialObject::TypeOfObject);
  }

  // An object whose type is left unset counts as the forward button and, if registered first,
  // takes that place.
  TutorialObjectType TypeOfObject = TutorialObjectType::TutorialObjectType_ForwardButton;
};

}  // namespace game
