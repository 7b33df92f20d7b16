#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/type.h"

namespace engine {

class Component;
class World;

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named thing in the scene: a place in the tree, a transform, and components that give it behaviour.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);
  SceneObject(std::string name, int id);
  ~SceneObject() override;

  /// Unique in the run.
  int InstanceId() const { return id_; }
  /// "Canvas/PlayPanel/PlayBtn".
  std::string Path() const;

  /// Its own switch, whatever its ancestors say.
  bool IsActiveSelf() const { return active_self_; }
  /// Switched on, with all its ancestors, in the scene (a template never is).
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  /// Keeps this object's whole tree, from its top ancestor down, through scene changes.
  void KeepAcrossScenes();

  SceneObject* Parent() const { return parent_; }
  SceneObject& Top();
  /// Null puts it at the top of the scene. It becomes the last child. The local transform stays, unless
  /// `keep_world_transform`.
  void SetParent(SceneObject* parent, bool keep_world_transform = false);
  /// Copy the list before a loop that adds, moves or at once destroys children.
  const std::vector<SceneObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Null for an index out of range.
  SceneObject* Child(int index) const;
  int SiblingIndex() const;
  /// An index past the end means last.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// True for the object itself too.
  bool IsBelow(const SceneObject& ancestor) const;

  /// A child by name or by a path such as "Panel/Title", inactive ones too.
  SceneObject* Find(std::string_view path) const;
  /// This object and all below it, depth first.
  std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Skip);

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(Vec3 target, Vec3 up = kUp);
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorldPoint(Vec3 local) const;
  Vec3 ToLocalPoint(Vec3 world) const;
  /// Differs from the last reading when the world matrix may have changed since.
  unsigned TransformVersion() const;

  /// On an active object the new component has woken and is enabled when this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  const std::vector<Component*>& Components() const { return components_; }

  /// The first component that is a T, which may be a base class or an interface.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  Component* Get(std::string_view type_name) const;

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  /// The T of the child at `path`; null when either is missing.
  template <class T>
  T* Find(std::string_view path) const {
    const SceneObject* child = Find(path);
    return child ? child->Get<T>() : nullptr;
  }

  /// The first T here or below, depth first. The object itself counts even when it is inactive.
  template <class T>
  T* GetBelow(Inactive inactive = Inactive::Skip) const {
    if (T* own = Get<T>()) return own;
    for (const SceneObject* child : children_) {
      if (inactive == Inactive::Skip && !child->active_self_) continue;
      if (T* found = child->GetBelow<T>(inactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const SceneObject* object : Subtree(inactive)) {
      for (T* found : object->GetAll<T>()) all.push_back(found);
    }
    return all;
  }

  /// The nearest T here or on an ancestor.
  template <class T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetAbove<T>();
  }

  /// Calls the described method of that name on every component that has one. False when none has.
  bool Send(std::string_view method, const Value& argument = {});

  std::string name;
  std::string tag;
  int layer = 0;

 private:
  friend class World;
  friend class ObjectStore;
  friend class SceneBuilder;

  Component& Attach(const TypeInfo& type);
  /// Null for the top of a dormant tree.
  std::vector<SceneObject*>* Siblings() const;
  void Detach();
  void AttachTo(SceneObject* parent);
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);
  static void Settle(const std::vector<Ref<Component>>& changed);
  void InvalidateMatrix();

  int id_;
  bool active_self_ = true;
  bool active_ = false;
  /// On a top object: it is a template, or still being built, and so outside the scene.
  bool dormant_ = true;
  bool persistent_ = false;
  bool doomed_ = false;
  bool dying_ = false;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<Component*> components_;

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 matrix_{1};
  mutable bool matrix_stale_ = true;
  mutable unsigned version_ = 0;
};

/// A new, active, empty object.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// Copies a template or a scene object with all its described fields; references inside it point into the copy. The
/// copy keeps the local transform and is named "NAME(Clone)". Null for a null original.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
/// The same, placed in the world before anything wakes.
SceneObject* Instantiate(const SceneObject* original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

// All of these bear null.
/// At the end of the frame, or of the frame in which `delay` scaled seconds have passed.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component);
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);
void SetActive(SceneObject* object, bool active);
/// Switches the component's object.
void SetActive(const Component* component, bool active);
bool IsActive(const SceneObject* object);
SceneObject* ObjectOf(const Component* component);

/// Every object in the scene, depth first, those that were kept across scenes included.
std::vector<SceneObject*> AllObjects(Inactive inactive = Inactive::Skip);
/// The first active object whose path ends in `path`, which is often just a name. A leading "/" means from the top.
SceneObject* FindObject(std::string_view path);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
/// Whether the object's path is `tail` or ends in "/" and `tail`.
bool PathEndsWith(const SceneObject& object, std::string_view tail);

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
  for (const SceneObject* object : AllObjects(inactive)) {
    if (T* found = object->Get<T>()) return found;
  }
  return nullptr;
}
Component* FindComponent(std::string_view type_name);

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<T*> all;
  for (const SceneObject* object : AllObjects(inactive)) {
    for (T* found : object->GetAll<T>()) all.push_back(found);
  }
  return all;
}

/// The index of a layer named in the content's settings, or -1. Layer 0 is "Default".
int LayerIndex(std::string_view name);

/// A set of layers. In content: a list of names, or {"except": [names]}.
struct LayerMask {
  static LayerMask Of(std::initializer_list<std::string_view> names);
  bool Has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u); }
  LayerMask operator~() const { return {~bits}; }
  bool Read(const Value& value, Reader& reader);
  Value Write() const { return static_cast<std::int64_t>(bits); }

  std::uint32_t bits = ~0u;
};

}  // namespace engine
