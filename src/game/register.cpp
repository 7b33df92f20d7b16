#include "game/register.h"

#include "game/framework/register.h"
#include "game/hub/register.h"
#include "game/save/register.h"
#include "game/scenes/register.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
  // Each folder keeps its own list.
  RegisterFrameworkTypes(types);
  RegisterHubTypes(types);
  RegisterSaveTypes(types);
  RegisterScenesTypes(types);
}

}  // namespace game
