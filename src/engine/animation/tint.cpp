/*
 * Finds the components that describe a field "color" and reads or writes it by reflection, so that
 * callers need not know the component's class.
 */
#include "engine/animation/tint.h"

#include "engine/scene/component.h"

namespace engine {

std::vector<Tint> Tint::AllBelow(SceneObject& object) {
  std::vector<Tint> tints;
  for (Component* component : object.GetAllBelow<Component>(Inactive::Include)) {
    if (const FieldInfo* field = component->type()->FindField("color")) tints.push_back({*component, *field});
  }
  return tints;
}

Color Tint::Get() const {
  Color color;
  if (owner_) FromValue(field_->Get(owner_.Get()), color);
  return color;
}

void Tint::Set(Color color) const {
  Reader reader;
  // Once the component is gone, a write does nothing.
  if (owner_) field_->Set(owner_.Get(), ToValue(color), reader);
}

}  // namespace engine
