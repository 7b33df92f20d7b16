/*
 * Adds the components of the title, intro, transition and notice cards to the registry it is
 * given.
 */
#include "game/frontend/cards/register.h"

#include "game/frontend/cards/title.h"
#include "game/frontend/cards/title_intro.h"
#include "game/frontend/cards/transition_title_controller.h"

namespace game {

void RegisterCardTypes(engine::TypeRegistry& types) {
  types.Add<AntiEnthrallment, LoginPlatformChooseComponent, LoginVideoComponent, MenuItemUI, Title, TitleIntro,
            TitleIntro_v2, TransitionTitleController>();
}

}  // namespace game
