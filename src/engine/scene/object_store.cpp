/*
 * Owns objects and components by address and carries them from creation to burial. Enabled
 * components wait in a pending list until StartPending starts them and joins them to the hook
 * lists that Call walks. Doom only marks and queues; DestroyDoomed works off the queues through
 * DestroyNow, which says farewell to the components before it retires anything. Retired memory
 * stays in the graveyard until Bury, so a component can be destroyed while one of its own methods
 * is still running.
 */
#include "engine/scene/object_store.h"

namespace engine {

namespace {

// Indexed by Hook, so the order must match that enum and the flags filled in by DescribeHooks.
constexpr void (Component::*kHookCalls[])() = {&Component::OnStep, &Component::OnFrame, &Component::AfterFrame,
                                               &Component::OnOverlay};

/// Objects that farewells create get their turn, but not for ever.
constexpr int kDestructionRounds = 8;

}  // namespace

SceneObject& ObjectStore::NewObject(std::string name) {
  auto object = std::make_unique<SceneObject>(std::move(name), next_id_++);
  SceneObject& created = *object;
  TypeOf<SceneObject>().Adopt(created);
  living_.emplace(&created, std::move(object));
  return created;
}

Component& ObjectStore::NewComponent(const TypeInfo& type) {
  std::unique_ptr<Object> component = type.Create();
  auto& created = static_cast<Component&>(*component);
  living_.emplace(&created, std::move(component));
  return created;
}

void ObjectStore::Place(std::vector<SceneObject*> objects, SceneObject* parent) {
  // Below an object that is already gone they would be lost with it, and its memory soon after.
  if (parent && !parent->IsAlive()) parent = nullptr;
  std::vector<Ref<Component>> changed;
  for (SceneObject* object : objects) {
    object->Detach();
    object->AttachTo(parent);
    object->SpreadActivity(changed);
  }
  // Settling waits until the last object is attached, so that the whole group is in place by then.
  SceneObject::Settle(changed);
}

void ObjectStore::Enlist(Component& component) {
  // A component that has started before rejoins its hooks at once. A new one that is disabled and
  // enabled again before its start leaves two pending entries; the started_ test in StartPending
  // skips the second.
  if (component.started_) return JoinHooks(component);
  pending_starts_.emplace_back(&component);
}

void ObjectStore::JoinHooks(Component& component) {
  for (std::size_t hook = 0; hook < hooks_.size(); ++hook) {
    if (!component.type()->hooks[hook]) continue;
    // The remembered slot lets Discharge find the entry without a search.
    component.hook_slots_[hook] = Count(hooks_[hook].components);
    hooks_[hook].components.push_back(&component);
  }
}

void ObjectStore::Discharge(Component& component) {
  for (std::size_t hook = 0; hook < hooks_.size(); ++hook) {
    const int slot = std::exchange(component.hook_slots_[hook], -1);
    if (slot < 0) continue;
    // Erasing here would shift the entries that Call may be walking and make the slots of other
    // components wrong. The slot was reset to -1 above, so a second discharge does nothing.
    hooks_[hook].components[slot] = nullptr;
    hooks_[hook].has_gaps = true;
  }
}

void ObjectStore::StartPending() {
  // OnStart may enable further components. They land in the emptied list and are started in
  // another pass of the same call.
  while (!pending_starts_.empty()) {
    std::vector<Ref<Component>> due = std::exchange(pending_starts_, {});
    std::erase_if(due, [](const Ref<Component>& component) { return !component; });
    // The sort is stable, so components of equal rank start in the order in which they were
    // enlisted: ranks 0, -1, 0 run second, first, third.
    std::ranges::stable_sort(due, {}, [](const Ref<Component>& component) { return component->type()->start_rank; });
    for (const Ref<Component>& component : due) {
      // Tested again for each component, since an earlier OnStart may have destroyed or disabled
      // it. A disabled one is dropped here and enlisted anew when it is next enabled.
      if (!component || !component->running_ || component->started_ || IsDoomed(*component)) continue;
      component->started_ = true;
      // Joining comes before OnStart so that a component which disables itself there is discharged
      // properly. Joined afterwards, it would be called while disabled.
      JoinHooks(*component);
      component->OnStart();
    }
  }
}

void ObjectStore::Call(Hook hook) {
  const int index = static_cast<int>(hook);
  std::vector<Component*>& components = hooks_[index].components;
  if (std::exchange(hooks_[index].has_gaps, false)) {
    std::erase(components, nullptr);
    // Closing gaps moves entries, so their slots must follow: {A, null, C} becomes {A, C}, and C's
    // slot changes from 2 to 1.
    for (int slot = 0; slot < Count(components); ++slot) components[slot]->hook_slots_[index] = slot;
  }
  // The count is fixed at the start, so components that join during the round wait for the next
  // one. An index is used because joining can reallocate the vector.
  for (std::size_t slot = 0, count = components.size(); slot < count; ++slot) {
    if (Component* component = components[slot]) (component->*kHookCalls[index])();
  }
}

bool ObjectStore::IsDoomed(const Component& component) {
  // Only the object passed to Doom carries the mark, so the ancestors have to be asked as well.
  for (const SceneObject* object = component.object_; object; object = object->parent_) {
    if (object->doomed_) return true;
  }
  return component.doomed_;
}

void ObjectStore::Doom(SceneObject& object, float delay) {
  if (delay > 0) {
    timed_dooms_.emplace_back(Time().now + delay, &object);
  } else if (!std::exchange(object.doomed_, true)) {
    doomed_objects_.emplace_back(&object);
  }
}

void ObjectStore::Doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) doomed_components_.emplace_back(&component);
}

void ObjectStore::DestroyDoomed() {
  // The predicate also does the dooming. A delay of 2 given at time 10 is stored as 12 and stays
  // until then. Doom with delay 0 appends to doomed_objects_, not to the list being erased from.
  std::erase_if(timed_dooms_, [this](const auto& doom) {
    const auto& [due, object] = doom;
    if (object && due <= Time().now) Doom(*object, 0);
    return !object || object->doomed_;
  });
  // Farewells may doom more, so both queues are worked off until they stay empty.
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    for (const auto& component : std::exchange(doomed_components_, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(doomed_objects_, {})) {
      if (object) DestroyNow({object.Get()});
    }
  }
}

void ObjectStore::DestroyNow(const std::vector<SceneObject*>& objects) {
  std::vector<SceneObject*> dying;
  for (SceneObject* object : objects) {
    // Setting the flag while testing it drops duplicates and objects that an outer DestroyNow is
    // already handling.
    if (object->IsAlive() && !std::exchange(object->dying_, true)) dying.push_back(object);
  }
  for (SceneObject* object : dying) object->RefreshActivity();
  for (SceneObject* object : dying) {
    // The farewells for the whole group come before any detaching, so OnDestroy still finds the
    // tree in one piece.
    for (Component* component : object->GetAllBelow<Component>(Inactive::Include)) SayFarewell(*component);
  }
  bool tops_left = false;
  for (SceneObject* object : dying) {
    // A farewell may have destroyed this object already, or it lay below an earlier one in the
    // list and was retired with that subtree.
    if (!object->IsAlive()) continue;
    // Tops leave the scene's list together below, as one by one they would take a time that grows with its square.
    if (!object->parent_ && !object->dormant_) {
      object->dormant_ = tops_left = true;
    } else {
      object->Detach();
    }
    for (SceneObject* below : object->Subtree(Inactive::Include)) Retire(*below);
  }
  if (tops_left) std::erase_if(roots, [](const SceneObject* root) { return root->dormant_; });
}

void ObjectStore::DestroyNow(Component& component) {
  if (component.dying_) return;
  SayFarewell(component);
  // OnDestroy may have destroyed the whole object, and this component with it. Retiring it again
  // would look for an entry that living_ no longer has.
  if (!component.IsAlive()) return;
  std::erase(component.object_->components_, &component);
  Retire(component);
}

void ObjectStore::SayFarewell(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  // With dying_ set, this can only switch the component off, so a running one gets OnDisable
  // before OnDestroy.
  component.RefreshRunning();
  if (component.awake_) component.OnDestroy();
}

void ObjectStore::Retire(Component& component) {
  component.dying_ = true;
  component.StopAllRoutines();
  Discharge(component);
  component.Expire();
  graveyard_.push_back(std::move(living_.extract(&component).mapped()));
}

void ObjectStore::Retire(SceneObject& object) {
  for (Component* component : std::exchange(object.components_, {})) Retire(*component);
  object.dying_ = true;
  // The parent's list of children is not updated here. DestroyNow has already detached the top of
  // the subtree, and the parents further down are retired in the same sweep.
  object.parent_ = nullptr;
  object.children_.clear();
  object.Expire();
  graveyard_.push_back(std::move(living_.extract(&object).mapped()));
}

void ObjectStore::DestroyScene() {
  for (int round = 0; round < kDestructionRounds; ++round) {
    std::vector<SceneObject*> leaving = roots;
    std::erase_if(leaving, [](const SceneObject* root) { return root->persistent_; });
    DestroyNow(leaving);
  }
}

void ObjectStore::DestroyEverything() {
  DestroyScene();
  for (int round = 0; round < kDestructionRounds; ++round) DestroyNow(std::vector(roots));
  // What still lives without a parent, such as dormant objects that were never in roots, goes
  // last. It is gathered first because retiring removes entries from living_.
  std::vector<SceneObject*> templates;
  for (const auto& [address, object] : living_) {
    auto* top = dynamic_cast<SceneObject*>(object.get());
    if (top && !top->parent_) templates.push_back(top);
  }
  DestroyNow(templates);
}

}  // namespace engine
