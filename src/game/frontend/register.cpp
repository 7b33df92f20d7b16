/*
 * Hands the component classes of the start page, the main menu, the DLC menu and the credits to
 * the engine's type registry. Each class appears only as a template argument of Add, so no
 * component is created here and no state is kept. What a class exposes stands in the class itself,
 * as in the static Describe of UIMainMenuSelectLevel.
 */
#include "game/frontend/register.h"

#include "engine/scene/type.h"
#include "game/frontend/credits/ui_credit_video.h"
#include "game/frontend/credits/ui_credit_view_component.h"
#include "game/frontend/dlc/ui_main_menu_dlc_animation.h"
#include "game/frontend/dlc/ui_main_menu_dlc_menu.h"
#include "game/frontend/dlc/ui_main_menu_dlc_poster_element.h"
#include "game/frontend/menu/ui_button_group_component.h"
#include "game/frontend/menu/ui_main_menu_audio.h"
#include "game/frontend/menu/ui_main_menu_component.h"
#include "game/frontend/menu/ui_main_menu_double_check.h"
#include "game/frontend/menu/ui_main_menu_option.h"
#include "game/frontend/menu/ui_main_menu_select_level.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/frontend/startup/start_menu_user_license.h"

namespace game {

// A class added to these screens needs its header above and its name in one of the Add calls; the
// registry stays the caller's.
void RegisterFrontendTypes(engine::TypeRegistry& types) {
  types.Add<StartMenuSettingComponent, StartMenuUserLicense>();
  types.Add<UIButtonAndText, UIButtonGroupComponent, UIMainMenuAudioComponent, UIMainMenuAudioScroll,
            UIMainMenuBeforeMain, UIMainMenuButton, UIMainMenuComponent, UIMainMenuDoubleCheck>();
  types.Add<KestrumDropDownComponent, UIMainMenuDLCMenu, UIMainMenuOption, UIMainMenuOptionButton,
            UIMainMenuSelectLevel>();
  types.Add<CreditsPersonInfo, UICreditAchievement, UICreditComponent, UICreditElementComponent, UICreditGroupComponent,
            UICreditScriptObject, UICreditSkip, UICreditSpcialGroupComponent, UICreditSpecialElementComponent,
            UICreditVideo, UICreditViewComponent>();
  types.Add<UIMainMenuDlcAnimation, UIMainMenuDlcCheckbox, UIMainMenuDlcPosterElement>();
}

}  // namespace game
