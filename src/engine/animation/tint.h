#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The colour of a component: its described field "color", whatever kind of thing it draws.
class Tint {
 public:
  /// Of every component on the object and below it, inactive ones too.
  static std::vector<Tint> AllBelow(SceneObject& object);

  /// White once the component is gone.
  Color Get() const;
  void Set(Color color) const;

 private:
  Tint(Object& owner, const FieldInfo& field) : owner_(&owner), field_(&field) {}

  Ref<Object> owner_;
  const FieldInfo* field_;
};

}  // namespace engine
