/*
 * Adds the app's one component type to the registry.
 */
#include "app/register.h"

#include "app/scene_probe.h"
#include "engine/scene/type.h"

namespace app {

void RegisterAppTypes(engine::TypeRegistry& types) { types.Add<SceneProbe>(); }

}  // namespace app
