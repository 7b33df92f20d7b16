#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns every scene object and component, and takes them through start, per-frame calls and destruction.
class ObjectStore {
 public:
  /// The object is dormant until Place puts it in the scene.
  SceneObject& NewObject(std::string name);
  Component& NewComponent(const TypeInfo& type);
  /// Brings dormant objects into the scene, under `parent` or at the top, and wakes them together.
  void Place(std::vector<SceneObject*> objects, SceneObject* parent = nullptr);

  /// The component has been enabled, or is about to be disabled.
  void Enlist(Component& component);
  void Discharge(Component& component);
  void StartPending();
  void Call(Hook hook);

  void Doom(SceneObject& object, float delay);
  void Doom(Component& component);
  void DestroyNow(const std::vector<SceneObject*>& objects);
  void DestroyNow(Component& component);
  void DestroyDoomed();
  /// Everything in the scene but what is kept across scenes.
  void DestroyScene();
  void DestroyEverything();
  /// Frees the memory of what has been destroyed.
  void Bury() { graveyard_.clear(); }

  /// The top objects of the scene.
  std::vector<SceneObject*> roots;

 private:
  struct HookList {
    /// A discharged component leaves a null behind until the next round.
    std::vector<Component*> components;
    bool has_gaps = false;
  };

  static bool IsDoomed(const Component& component);
  static void SayFarewell(Component& component);
  void JoinHooks(Component& component);
  void Retire(Component& component);
  void Retire(SceneObject& object);

  int next_id_ = 1;
  std::unordered_map<const Object*, std::unique_ptr<Object>> living_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Ref<Component>> pending_starts_;
  std::array<HookList, static_cast<int>(Hook::Count)> hooks_;
  std::vector<Ref<SceneObject>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  std::vector<std::pair<double, Ref<SceneObject>>> timed_dooms_;
};

}  // namespace engine
