/*
 * Free functions to create, destroy, find and switch scene objects, and to work with sets of
 * layers. New objects are finished while still outside the tree and then handed to the store's
 * Place, which puts them under their parent. The searches filter the list from AllObjects, which
 * starts at the store's roots. Layer masks turn names into bits through LayerIndex.
 */
#include "engine/scene/object_store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

ObjectStore& Store() { return World::Current().objects(); }

}  // namespace

SceneObject& CreateObject(std::string name, SceneObject* parent) {
  SceneObject& object = Store().NewObject(std::move(name));
  Store().Place({&object}, parent);
  return object;
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
  if (!original) return nullptr;
  SceneObject& copy = SceneBuilder::Copy(*original);
  Store().Place({&copy}, parent);
  return &copy;
}

SceneObject* Instantiate(const SceneObject* original, Vec3 position, Quat rotation, SceneObject* parent) {
  if (!original) return nullptr;
  SceneObject& copy = SceneBuilder::Copy(*original);
  // The arguments are in world space, but the copy has no parent yet, so they are converted to
  // local values first. Under an unrotated, unscaled parent at (10, 0, 0), the position (12, 0, 0)
  // becomes (2, 0, 0).
  copy.SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
  copy.SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
  Store().Place({&copy}, parent);
  return &copy;
}

void Destroy(SceneObject* object, float delay) {
  if (object) Store().Doom(*object, delay);
}

void Destroy(Component* component) {
  if (component) Store().Doom(*component);
}

void DestroyNow(SceneObject* object) {
  if (object) Store().DestroyNow({object});
}

void DestroyNow(Component* component) {
  if (component) Store().DestroyNow(*component);
}

void SetActive(SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const Component* component, bool active) {
  if (component) component->object().SetActive(active);
}

bool IsActive(const SceneObject* object) { return object && object->IsActive(); }

SceneObject* ObjectOf(const Component* component) { return component ? &component->object() : nullptr; }

std::vector<SceneObject*> AllObjects(Inactive inactive) {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : Store().roots) {
    // Subtree includes its starting object even when that is inactive, so the root has to be
    // tested here.
    if (inactive == Inactive::Skip && !root->IsActive()) continue;
    const std::vector<SceneObject*> subtree = root->Subtree(inactive);
    objects.insert(objects.end(), subtree.begin(), subtree.end());
  }
  return objects;
}

// Compares from the end, one name for each level. For "Panel/Title" it strips "Title" and the
// slash, then asks the parent about "Panel", which uses up the tail and matches. "el/Title" fails
// at the parent, since names must match whole.
bool PathEndsWith(const SceneObject& object, std::string_view tail) {
  if (!tail.ends_with(object.name)) return false;
  tail.remove_suffix(object.name.size());
  if (tail.empty()) return true;
  // What precedes the name must be a slash, so "SubTitle" does not match an object named "Title".
  // The empty name needs its own test because every string ends with it.
  if (!tail.ends_with('/') || object.name.empty()) return false;
  tail.remove_suffix(1);
  // A scene that is still being built hangs below an object without a name.
  if (tail.empty()) return !object.Parent() || object.Parent()->name.empty();
  return object.Parent() && PathEndsWith(*object.Parent(), tail);
}

SceneObject* FindObject(std::string_view path) {
  for (SceneObject* object : AllObjects()) {
    if (PathEndsWith(*object, path)) return object;
  }
  return nullptr;
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
  std::vector<SceneObject*> objects = AllObjects();
  std::erase_if(objects, [&](const SceneObject* object) { return object->tag != tag; });
  return objects;
}

Component* FindComponent(std::string_view type_name) {
  for (const SceneObject* object : AllObjects()) {
    if (Component* found = object->Get(type_name)) return found;
  }
  return nullptr;
}

int LayerIndex(std::string_view name) { return IndexOf(World::Current().layers, name); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (const std::string_view name : names) {
    // Unknown names add nothing, so a list without a known name gives an empty mask and not the
    // default of all layers.
    if (const int layer = LayerIndex(name); layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

bool LayerMask::Read(const Value& value, Reader& reader) {
  // An integer is taken as the bits themselves, which is the form that Write produces.
  if (value.IsInteger()) {
    bits = static_cast<std::uint32_t>(value.AsInteger());
    return true;
  }
  const Value& names = value.IsRecord() ? value["except"] : value;
  if (!names.IsList()) return reader.Expected("a list of layers", value);
  // Cleared only once the list is known to be one, so a value of the wrong kind leaves the mask as
  // it was.
  bits = 0;
  for (const Value& name : names.AsList()) {
    // An unknown name is reported, but the other names still count and the read succeeds.
    if (LayerIndex(name.AsString()) < 0) reader.Expected("a layer's name", name);
    bits |= Of({name.AsString()}).bits;
  }
  // With "Default" as layer 0, {"except": ["Default"]} collects bits 1 and ends as 0xFFFFFFFE. An
  // empty list ends as all layers.
  if (value.IsRecord()) bits = ~bits;
  return true;
}

}  // namespace engine
