/*
 * Enters the answer slot, its controller and the six concrete panels in the type registry; a new
 * panel type has to be added to this list too.
 */
#include "game/naming/special/register.h"

#include "game/naming/special/name_frame_ui.h"
#include "game/naming/special/sp_answer_panels.h"
#include "game/naming/special/special_answer_panel_controller.h"

namespace game {

void RegisterSpecialAnswerTypes(engine::TypeRegistry& types) {
  types.Add<NameFrameUI, SpecialAnswerPanelController>();
  types.Add<SpAnswerPanelDLC1, SpAnswerPanelDLC2, SpAnswerPanelDLC3, SpAnswerPanelDLC4, SpAnswerPanelDLC5,
            SpAnswerPanelDLC6>();
}

}  // namespace game
