/*
 * Finds objects and components by name below a given object, and runs routines for callers that
 * are not components themselves. Each search filters one subtree list, and the routines share a
 * single host object.
 */
#include "game/framework/generic_helper.h"

namespace game {

using engine::SceneObject;

GenericHelper::RoutineHost& GenericHelper::RoutineHost::instance() {
  engine::Ref<RoutineHost>& host = engine::Published<RoutineHost>();
  // The host is made on first use and kept across scenes, so a scene change does not end its
  // routines.
  if (!host) {
    host = &engine::CreateObject("RoutineHost").Add<RoutineHost>();
    host->object().KeepAcrossScenes();
  }
  return *host;
}

std::vector<SceneObject*> GenericHelper::FindChildListByName(SceneObject* obj, std::string_view childname,
                                                             bool includeInactive) {
  // A null object gives an empty list.
  if (!obj) return {};
  std::vector<SceneObject*> found = obj->Subtree(includeInactive ? engine::Inactive::Include : engine::Inactive::Skip);
  std::erase_if(found, [&](const SceneObject* object) { return object->name != childname; });
  return found;
}

SceneObject* GenericHelper::FindChildByName(SceneObject* obj, std::string_view childname, bool includeInactive) {
  return engine::At(FindChildListByName(obj, childname, includeInactive), 0);
}

engine::Component* GenericHelper::FindChildByName(const engine::TypeInfo& type, SceneObject* obj,
                                                  std::string_view childname, bool includeInactive) {
  // An object with the right name but without the component is passed over, so a later namesake
  // can still match.
  for (const SceneObject* child : FindChildListByName(obj, childname, includeInactive)) {
    if (engine::Component* found = child->Get(type.name)) return found;
  }
  return nullptr;
}

engine::RoutineHandle GenericHelper::StartRoutine(engine::Routine routine) {
  return RoutineHost::instance().DoRoutine(std::move(routine));
}

// The handle must come from StartRoutine here, as the host stops its own routines.
void GenericHelper::StopRoutine(engine::RoutineHandle handle) { RoutineHost::instance().StopRoutine(handle); }

}  // namespace game
