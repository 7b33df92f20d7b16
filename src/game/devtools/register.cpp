#include "game/devtools/register.h"

#include "game/devtools/commands/debug_commands.h"
#include "game/devtools/commands/log_debuger.h"
#include "game/devtools/replay/music_sound_controller.h"
#include "game/devtools/replay/replay_manager.h"
#include "game/devtools/replay/replay_markers.h"
#include "game/devtools/replay/replay_play_controller.h"
#include "game/devtools/replay/replay_record_controller.h"

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
  types.Add<AnimationStage, MusicSoundController, RecordController, ReplayManager, ReplayObject, ReplayParentObject,
            ReplayPlayController, ReplayRecordController>();
  types.Add<Corvane::Debuger::LogDebuger, DebugCommandRunner>();
}

}  // namespace game
