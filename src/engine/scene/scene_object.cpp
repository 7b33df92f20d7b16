/*
 * Keeps the object tree, the activity of its objects and the lookup of components. An object's
 * place is its parent_ together with its entry in the list that Siblings() chooses, and the two
 * must change together. active_ is derived from the object's own switch, its flags and its parent,
 * so SetActive and SetParent end in RefreshActivity. That first updates the flags of the whole
 * subtree and only then lets components react.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/object_store.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The starting object is added untested. Children are judged by their own switch, not by IsActive,
// so the walk also works in a dormant tree, where nothing is active.
void Collect(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& objects) {
  objects.push_back(&object);
  for (SceneObject* child : object.Children()) {
    if (inactive == Inactive::Include || child->IsActiveSelf()) Collect(*child, inactive, objects);
  }
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Field("name", &SceneObject::name)
      .Field("tag", &SceneObject::tag)
      .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
      .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
      .Property("rotation", &SceneObject::LocalEuler, &SceneObject::SetLocalEuler)
      .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
      .Property("world_position", &SceneObject::Position, &SceneObject::SetPosition)
      .Method("SetActive", &SceneObject::SetActive)
      .Method("IsActive", &SceneObject::IsActive)
      .Method("ChildCount", &SceneObject::ChildCount)
      .Method("SetAsLastSibling", &SceneObject::SetAsLastSibling)
      .Method(
          "Destroy", +[](SceneObject& object) { Destroy(&object); });
}

SceneObject::SceneObject(std::string name, int id) : name(std::move(name)), id_(id) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  // An empty path above adds no slash, so a nameless top leaves no trace in the result.
  return above.empty() ? name : above + "/" + name;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(active_self_, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  // All flags are final before any component is called, so code run by Settle never sees a
  // half-switched subtree.
  SpreadActivity(changed);
  Settle(changed);
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& changed) {
  // The parent's active_ must already be up to date, hence the walk from the top down. dormant_
  // counts only for an object without a parent.
  const bool active = active_self_ && !dying_ && (parent_ ? parent_->active_ : !dormant_);
  // Descendants depend on this object only through active_, so when it stays the same the walk can
  // stop.
  if (std::exchange(active_, active) == active) return;
  changed.insert(changed.end(), components_.begin(), components_.end());
  for (SceneObject* child : children_) child->SpreadActivity(changed);
}

// The first pass wakes components or stops their routines, and the second starts or stops them
// running, so the whole batch has been woken before any of it is enabled. References are tested in
// both passes because code called for one component may destroy another.
void SceneObject::Settle(const std::vector<Ref<Component>>& changed) {
  for (const Ref<Component>& component : changed) {
    if (!component) continue;
    if (component->object().active_) {
      component->Wake();
    } else {
      component->StopAllRoutines();
    }
  }
  for (const Ref<Component>& component : changed) {
    if (component) component->RefreshRunning();
  }
}

void SceneObject::KeepAcrossScenes() { Top().persistent_ = true; }

SceneObject& SceneObject::Top() { return parent_ ? parent_->Top() : *this; }

std::vector<SceneObject*>* SceneObject::Siblings() const {
  if (parent_) return &parent_->children_;
  return dormant_ ? nullptr : &World::Current().objects().roots;
}

void SceneObject::Detach() {
  // Must come before the two assignments, since Siblings() finds the list through parent_ and
  // dormant_.
  if (auto* siblings = Siblings()) std::erase(*siblings, this);
  parent_ = nullptr;
  dormant_ = true;
}

// Both members are set before Siblings() is asked, which would otherwise return the wrong list, or
// null for a dormant top. The caller must have detached the object from an earlier place and must
// refresh activity itself.
void SceneObject::AttachTo(SceneObject* parent) {
  parent_ = parent;
  dormant_ = false;
  Siblings()->push_back(this);
  InvalidateMatrix();
}

void SceneObject::SetParent(SceneObject* parent, bool keep_world_transform) {
  // A parent inside the object's own subtree would close a loop; IsBelow also covers the object
  // itself. A dormant top already has a null parent, so SetParent(nullptr) does not bring it into
  // the scene.
  if (!IsAlive() || parent == parent_ || (parent && (!parent->IsAlive() || parent->IsBelow(*this)))) return;
  // The world values depend on the old ancestors, so they are read before the move.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // Worked out while Top() still finds the old top: a child taken out of a kept tree to the top of
  // the scene stays kept. Under a parent the flag is cleared.
  persistent_ = !parent && Top().persistent_;
  Detach();
  AttachTo(parent);
  if (keep_world_transform) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
    // The local scale is the world scale divided by the parent's: 4 under a parent of 2 becomes 2.
    SetLocalScale({Fraction(scale.x, above.x), Fraction(scale.y, above.y), Fraction(scale.z, above.z)});
  }
  for (Component* component : components_) component->OnMovedInTree(keep_world_transform);
  RefreshActivity();
}

SceneObject* SceneObject::Child(int index) const { return At(children_, index); }

int SceneObject::SiblingIndex() const { return Siblings() ? IndexOf(*Siblings(), this) : 0; }

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings || !IsAlive()) return;
  std::erase(*siblings, this);
  // The index counts in the list without this object: moving A to 1 in A, B, C gives B, A, C.
  // Negative indices mean first.
  siblings->insert(siblings->begin() + std::clamp(index, 0, Count(*siblings)), this);
  for (Component* component : components_) component->OnMovedInTree(false);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    // Without a slash, substr yields the whole path. When a child matches but the rest is not
    // found below it, the search goes on to later siblings of the same name.
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) {
  std::vector<SceneObject*> objects;
  Collect(*this, inactive, objects);
  return objects;
}

// Only links the component to the object without waking it, which lets SceneBuilder fill in fields
// first; Add wakes it as well.
Component& SceneObject::Attach(const TypeInfo& type) {
  Component& component = World::Current().objects().NewComponent(type);
  component.object_ = this;
  components_.push_back(&component);
  return component;
}

Component& SceneObject::Add(const TypeInfo& type) {
  Component& component = Attach(type);
  Settle({&component});
  return component;
}

Component* SceneObject::Get(std::string_view type_name) const {
  for (Component* component : components_) {
    if (component->type()->Is(type_name)) return component;
  }
  return nullptr;
}

bool SceneObject::Send(std::string_view method, const Value& argument) {
  bool delivered = false;
  Reader reader(std::string(), this);
  reader.field = method;
  // Loops over a copy because a called method may add or remove components; those added meanwhile
  // are not called.
  for (Component* component : std::vector(components_)) {
    const MethodInfo* found = component->IsAlive() ? component->type()->FindMethod(method) : nullptr;
    if (!found) continue;
    // A null argument means a call without arguments, so a method cannot be sent an explicit null.
    found->Call(*component, std::span(&argument, argument.IsNull() ? 0 : 1), reader);
    delivered = true;
  }
  return delivered;
}

}  // namespace engine
