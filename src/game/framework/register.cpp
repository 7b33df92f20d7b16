/*
 * Enters the framework's types in the registry passed in and then hands that same registry on for
 * the node types, so one call covers both sets.
 */
#include "game/framework/register.h"

#include "game/framework/command_log/record_manager.h"
#include "game/framework/editions/version_script_object.h"
#include "game/framework/editions/version_ui.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/game_entry.h"
#include "game/framework/game_mgr.h"
#include "game/framework/generic_helper.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/framework/nodes/register.h"

namespace game {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
  types.Add<DisableAfterStarting, EventManager, LocalizationManager, LocalizationUIText, LocalizationShownText,
            RecordManager>();
  types.Add<GameEntry, GlobalManager, GlobalData, GameMgr, UICameraEffect>();
  types.Add<VersionUIButtonComponent, VersionUISpriteComponent, VersionUItTextureComponent, TransparentWindow,
            VersionScriptObject, MainlandVersion>();
  // Node types have a list of their own, so a new node class belongs in that function and not in
  // the lists above.
  nodes::RegisterNodeTypes(types);
}

}  // namespace game
