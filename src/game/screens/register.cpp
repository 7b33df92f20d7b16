/*
 * Feeds the screens' component types to an engine::TypeRegistry, in one Add call or two for each
 * area: transport, comments, panels, tutorial, layout and small widgets. It keeps no state of its
 * own; the registry passed in receives everything. The includes above the function supply the
 * class declarations that the lists name.
 */
#include "game/screens/register.h"

#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/comments/bullet_screen_controller.h"
#include "game/screens/layout/android_content.h"
#include "game/screens/layout/android_layout.h"
#include "game/screens/panels/confirm_panel_controller.h"
#include "game/screens/panels/ending_panel_controller.h"
#include "game/screens/panels/right_mode_panel_controller.h"
#include "game/screens/transport/hold_buttons.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/tutorial/guide_manager.h"
#include "game/screens/tutorial/tutorial_clips.h"
#include "game/screens/tutorial/ui_tutorial_canvas.h"
#include "game/screens/tutorial/ui_tutorial_object.h"
#include "game/screens/tutorial/ui_tutorial_tips.h"
#include "game/screens/tutorial/ui_tutorials_component.h"
#include "game/screens/ui_root.h"
#include "game/screens/widgets/button_ui.h"
#include "game/screens/widgets/small_widgets.h"
#include "game/screens/widgets/timed_actions.h"
#include "game/screens/widgets/ui_press_any_key_component.h"
#include "game/screens/widgets/ui_sound_effect_component.h"
#include "game/screens/widgets/ui_text_localization_component.h"

namespace game {

// A new screen type needs both its header among the includes and its name in one of these lists.
// Names must match the class declarations letter for letter, odd spellings such as
// BulletScreenControlller and BeforScreenContent included, or the build fails.
void RegisterScreensTypes(engine::TypeRegistry& types) {
  // The two hold buttons and BookMarkController are declared together in hold_buttons.h, so they
  // stand here beside the play panel.
  types.Add<UIRoot, PlayPanelController, PlayButtonUI, LongPressButtonUI, BookMarkController>();
  types.Add<BulletDataManager, BulletScreenControlller, BulletItem>();
  types.Add<ConfirmPanelController, EndingPanelController, RightModePanelController>();
  types.Add<GuideManager, GuidePanelController, UITutorialsComponent, UITutorialCanvas, UITutorialObject,
            UITutorialTipsWindow, UITutorialTipsComponent>();
  types.Add<TutorialTipsFollowActorTrack, TutorialTipsFollowActorClip, TutorialTipsQuestionFunctionBehaviour,
            GuideBehaviour>();
  types.Add<Android_Layout, AndroidContent, BeforScreenContent, Image_layout>();
  types.Add<ButtonUI, UIPressAnyKeyComponent, UISoundEffectComponent, UITextLocalizationComponent, UITimeExecuteHandler,
            UICameraOrthorGraphicSizeChange, UILerpMoveComponent, UICameraFollow, TextSpacing, SubtitleUpdate,
            LookAtCamera, LookAtLerpComponent, UIScaleComponent, UISubLevelComponent, ToolTipsController,
            UIDebugEnableComponent, UICanvasExTopBarComponent, KeyShortcut>();
}

}  // namespace game
