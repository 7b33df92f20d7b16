/*
 * Turns parsed descriptions, or an existing tree, into new object trees in two passes: the first
 * creates objects and attaches components, the second fills in the components' fields. Building
 * queues its second pass in unread_, while copying keeps a map from each original to its copy and
 * hands it to the reader. Nothing wakes here, because the trees stay dormant until a caller places
 * them.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/content_check.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

std::vector<SceneObject*> SceneBuilder::Build(const Value::List& descriptions, const std::string& file) {
  SceneBuilder builder(file);
  // A nameless, dormant holder stands above the tops while they are built. Attached to null
  // instead, they would join the scene's roots.
  SceneObject& holder = World::Current().objects().NewObject("");
  for (const Value& description : descriptions) builder.BuildObject(description, holder);
  for (const auto& [component, description] : builder.unread_) builder.ReadComponent(*component, *description);

  // The holder gives up its children before it is destroyed. AttachTo has cleared dormant_ on each
  // top, so it is set again; otherwise SpreadActivity would treat a parentless top as part of the
  // scene.
  const std::vector<SceneObject*> tops = std::exchange(holder.children_, {});
  for (SceneObject* top : tops) {
    top->parent_ = nullptr;
    top->dormant_ = true;
  }
  DestroyNow(&holder);
  return tops;
}

void SceneBuilder::BuildObject(const Value& description, SceneObject& parent) {
  if (!description["name"].IsString()) {
    // The reader is pointed at the parent again because the members of an earlier sibling have
    // left it elsewhere. The nameless description is skipped with everything below it.
    reader_.origin = &parent;
    reader_.field = "children";
    reader_.Expected("an object with a name", description);
    return;
  }
  SceneObject& object = World::Current().objects().NewObject(description["name"].AsString());
  object.AttachTo(&parent);
  for (const Value::Member& member : description.AsRecord()) ReadObjectMember(object, member);
}

void SceneBuilder::ReadObjectMember(SceneObject& object, const Value::Member& member) {
  const auto& [name, value] = member;
  reader_.origin = &object;
  reader_.field = name;
  if (name == "components" && value.IsList()) {
    for (const Value& description : value.AsList()) AddComponent(object, description);
  } else if (name == "children" && value.IsList()) {
    for (const Value& description : value.AsList()) BuildObject(description, object);
  } else if (name == "layer") {
    const int layer = LayerIndex(value.AsString());
    if (layer < 0) reader_.Expected("a layer's name", value);
    // An unknown name gives -1, which is reported and then becomes layer 0.
    object.layer = std::max(layer, 0);
  } else if (const FieldInfo* field = object.type()->FindField(name)) {
    field->Set(static_cast<Object*>(&object), value, reader_);
  } else {
    // A "components" or "children" member that is not a list ends up here too.
    reader_.Fault("an object has no such member, or not of this kind");
  }
}

void SceneBuilder::AddComponent(SceneObject& object, const Value& description) {
  const TypeInfo* type = World::Current().types.Find(description["type"].AsString());
  if (type && type->construct && type->Is("Component")) {
    // The queue holds a pointer to the description, so the descriptions must stay in place until
    // Build has worked through it.
    unread_.emplace_back(&object.Attach(*type), &description);
  } else {
    reader_.Fault(fmt::format("unknown component type {}", WriteJson(description["type"])));
  }
}

void SceneBuilder::ReadComponent(Component& component, const Value& description) {
  const TypeInfo& type = *component.type();
  reader_.origin = &component.object();
  reader_.field = type.name;
  reader_.ReadFields(description, type, static_cast<Object*>(&component));

  // Overrides are applied after the content's own fields and so win over them. "Door.speed" is
  // split at the first dot and sets the field "speed" on components whose type is a "Door".
  for (const auto& [name, value] : Scenes().overrides) {
    const std::size_t dot = name.find('.');
    const FieldInfo* field = type.Is(name.substr(0, dot)) ? type.FindField(name.substr(dot + 1)) : nullptr;
    if (field) field->Set(static_cast<Object*>(&component), value, reader_);
  }
  NoteForContentCheck(component, reader_);
}

SceneObject& SceneBuilder::Copy(const SceneObject& original) {
  Copies copies;
  SceneObject& copy = CopyTree(original, copies);
  CopyFields(original, copies);
  copy.name += "(Clone)";
  return copy;
}

SceneObject& SceneBuilder::CopyTree(const SceneObject& original, Copies& copies) {
  SceneObject& copy = World::Current().objects().NewObject(original.name);
  // The members are set directly: the new object is dormant and its matrix starts out stale, so
  // there is nothing to refresh. Flags such as persistent_ and doomed_ are not taken over.
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.active_self_ = original.active_self_;
  copy.position_ = original.position_;
  copy.rotation_ = original.rotation_;
  copy.scale_ = original.scale_;
  copies[&original] = &copy;
  for (const Component* component : original.components_) copies[component] = &copy.Attach(*component->type());
  // Attaching clears dormant_ on the child, so in the end only the top of the copy is dormant.
  for (const SceneObject* child : original.children_) CopyTree(*child, copies).AttachTo(&copy);
  return copy;
}

void SceneBuilder::CopyFields(const SceneObject& original, const Copies& copies) {
  // Faults are reported against the copy. Every lookup with at() succeeds because CopyTree has
  // entered this same tree in the map.
  Reader reader(std::string(), static_cast<SceneObject*>(copies.at(&original)));
  reader.copies = &copies;
  for (const Component* component : original.components_) {
    for (const FieldInfo& field : component->type()->fields) {
      reader.field = field.name;
      field.Set(copies.at(component), field.Get(static_cast<const Object*>(component)), reader);
    }
  }
  for (const SceneObject* child : original.children_) CopyFields(*child, copies);
}

}  // namespace engine
