#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Finds objects by name at any depth below `obj`, itself first, and runs routines that outlive their scene.
class GenericHelper {
 public:
  class RoutineHost final : public engine::Component {
   public:
    /// Made on first use.
    static RoutineHost& instance();
    engine::RoutineHandle DoRoutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }
  };

  static std::vector<engine::SceneObject*> FindChildListByName(engine::SceneObject* obj, std::string_view childname,
                                                               bool includeInactive);
  static engine::SceneObject* FindChildByName(engine::SceneObject* obj, std::string_view childname,
                                              bool includeInactive);
  static engine::Component* FindChildByName(const engine::TypeInfo& type, engine::SceneObject* obj,
                                            std::string_view childname, bool includeInactive);
  template <class T>
  static T* FindChildByName(engine::SceneObject* obj, std::string_view childname, bool includeInactive) {
    for (const engine::SceneObject* child : FindChildListByName(obj, childname, includeInactive)) {
      if (T* found = child->Get<T>()) return found;
    }
    return nullptr;
  }

  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  static void StopRoutine(engine::RoutineHandle handle);
};

/// Keeps an object active while its scene loads and hides it from the first frame on.
class DisableAfterStarting final : public engine::Component {
 public:
  void OnStart() override { object().SetActive(false); }
};

}  // namespace game
