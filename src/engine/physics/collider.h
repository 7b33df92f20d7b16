#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// For a component that wants to know what overlaps the colliders of its own object, when either side is a trigger.
/// No Body is needed. In each physics step all enters come first, then all stays (those just entered too), then all
/// exits. A collider that is disabled or destroyed leaves without an exit.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// For a component that wants to know when its object's BoxCollider2D begins to touch another.
class CollisionListener2D {
 public:
  virtual void OnCollisionEnter2D(Collider& other) = 0;

 protected:
  ~CollisionListener2D() = default;
};

/// A volume that follows its object's transform. Rays hit it; it blocks bodies unless it is a trigger.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// As it stands now.
  const Shape& WorldShape();
  Bounds WorldBounds() { return WorldShape().GetBounds(); }
  /// Whether it belongs to the 2D simulation.
  virtual bool IsPlanar() const { return false; }

  Vec3 center{0};
  bool is_trigger = false;

 protected:
  /// Without place and rotation, and before the object's scale.
  virtual Volume LocalVolume() const = 0;

 private:
  friend class Simulation;
  friend class TriggerTracker;

  struct Listener {
    Ref<Component> component;
    TriggerListener* listener;
  };

  void RefreshListeners();

  Shape shape_;
  Volume shaped_from_;
  unsigned shaped_version_ = 0;
  /// Rises with every enabling of any collider.
  int serial_ = 0;
  bool moved_ = true;
  std::vector<Listener> listeners_;
  std::vector<Component*> listeners_from_;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 size{1};

 private:
  Volume LocalVolume() const override { return {Volume::Form::Box, size / 2.0f}; }
};

class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float radius = 0.5f;

 private:
  Volume LocalVolume() const override { return {Volume::Form::Sphere, Vec3(radius)}; }
};

/// Stands along its object's y.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float radius = 0.5f;
  /// From end to end.
  float height = 2;

 private:
  Volume LocalVolume() const override { return {Volume::Form::Capsule, {radius, height / 2, radius}}; }
};

/// A flat box in the plane of x and y, for a Body2D and what it lands on. Rays hit it like any other collider.
class BoxCollider2D final : public Collider {
 public:
  static void Describe(Type<BoxCollider2D>& type);
  bool IsPlanar() const override { return true; }

  Vec2 size{1};

 private:
  Volume LocalVolume() const override { return {Volume::Form::Box, Vec3(size / 2.0f, 0)}; }
};

}  // namespace engine
