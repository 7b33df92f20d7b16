/*
 * Enters the folder's types in the engine's type registry, in one call that also hands the
 * registry on to the special answer types.
 */
#include "game/naming/register.h"

#include "game/naming/answers/answer_panel_controller.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/answers/blank_key_container.h"
#include "game/naming/answers/question_panel_controller.h"
#include "game/naming/answers/question_ui.h"
#include "game/naming/chooser/answer_name_ui.h"
#include "game/naming/chooser/choose_answer_panel_controller.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/names/name_panel_controller.h"
#include "game/naming/names/naming_helpers.h"
#include "game/naming/notes/note_element_ui.h"
#include "game/naming/notes/note_panel_controller.h"
#include "game/naming/result/result_panel_controller.h"
#include "game/naming/special/register.h"

namespace game {

// A new type of this folder has to be named in one of these lists to be registered here, with its
// header included above.
void RegisterNamingTypes(engine::TypeRegistry& types) {
  types.Add<InteractDragController, NamePanelController, DLCAutoFlagName, LevelEndingAnswerSubmit>();
  types.Add<QuestionPanelController, QuestionUI, AnswerPanelController, AnswerPanelExController, AnswerUI,
            BlankKeyContainer>();
  types.Add<ChooseAnswerPanelController, AnswerNameUI, ResultPanelController, NotePanelController, NoteElementUI>();
  // The special answer types keep their own list, so they aren't named here.
  RegisterSpecialAnswerTypes(types);
}

}  // namespace game
