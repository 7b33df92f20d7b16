/*
 * Makes the devtools components known to the engine's type registry in one call. The types are
 * passed as template arguments, so the headers that define them are included here, and a new
 * component needs both its include and a place in one of the lists. Plain helpers such as
 * SysReflectionUtil are not components and stay out.
 */
#include "game/devtools/register.h"

#include "game/devtools/commands/debug_commands.h"
#include "game/devtools/commands/log_debuger.h"
#include "game/devtools/microphone/microphone_manager.h"
#include "game/devtools/microphone/microphone_test_screen.h"
#include "game/devtools/overlays/memory_check.h"
#include "game/devtools/overlays/test_lines.h"
#include "game/devtools/prototypes/quiz_prototype.h"
#include "game/devtools/prototypes/small_tools.h"
#include "game/devtools/replay/music_sound_controller.h"
#include "game/devtools/replay/replay_manager.h"
#include "game/devtools/replay/replay_markers.h"
#include "game/devtools/replay/replay_play_controller.h"
#include "game/devtools/replay/replay_record_controller.h"
#include "game/devtools/screens/test_screens.h"
#include "game/devtools/side_scene_menu.h"

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
  types.Add<AnimationStage, MusicSoundController, RecordController, ReplayManager, ReplayObject, ReplayParentObject,
            ReplayPlayController, ReplayRecordController>();
  types.Add<Corvane::Debuger::LogDebuger, DebugCommandRunner, SideSceneMenu>();
  types.Add<DebugEnableComponent, GameSaveProcessTest, KestrumSceneTest>();
  types.Add<MemoryCheck, MicrophoneManager, RoomInfoLog, ShowFPS, Test, TestLines>();
  // SystemController and TestRecord describe no members, yet are registered like the rest.
  types.Add<DesktopScreenShot, MovieTestEvent, OptionClick, ReportManager, RestartManager, StartSceneController,
            SystemController, TestRecord, Tester, TextManager>();
}

}  // namespace game
