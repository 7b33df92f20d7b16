#pragma once

#include "engine/scene/scene_object.h"
#include "game/framework/command_log/commands.h"

// Small steps that the files of the level manager share.
namespace game::level_steps {

/// Sends the event of this name on the bus, when there is one.
void Raise(const char* event);
/// Writes a step of the story's time to the command log, when there is one.
void RecordTimeline(CommandTimeline::OperationMode mode);

}  // namespace game::level_steps
