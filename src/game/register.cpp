#include "game/register.h"

#include "game/framework/register.h"
#include "game/frontend/register.h"
#include "game/save/register.h"
#include "game/scenes/register.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
  // Each folder keeps its own list.
  RegisterFrameworkTypes(types);
  RegisterSaveTypes(types);
  RegisterFrontendTypes(types);
  RegisterScenesTypes(types);
}

}  // namespace game
