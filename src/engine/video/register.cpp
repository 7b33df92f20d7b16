/*
 * Adds the video player component to the registry it is given.
 */
#include "engine/video/register.h"

#include "engine/video/video_player.h"

namespace engine {

void RegisterVideoTypes(TypeRegistry& types) { types.Add<VideoPlayer>(); }

}  // namespace engine
