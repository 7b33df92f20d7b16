#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Builds the listener's hearing fan, and keeps it while the parameters stay put within their precision.
class SectorMeshCreator {
 public:
  const engine::Mesh* CreateMesh(float radius, float angleDegree, int segments, int angleDegreePrecision,
                                 int radiusPrecision);
  /// A fan about +x at height 1: the apex, then segments + 1 points on the rim.
  static std::unique_ptr<engine::Mesh> Create(float radius, float angleDegree, int segments);
  bool checkDiff(float radius, float angleDegree, int segments, int angleDegreePrecision, int radiusPrecision) const;

  float radius = 0;
  float angleDegree = 0;
  int segments = 0;
  std::unique_ptr<engine::Mesh> cacheMesh;
};

/// The fan on the floor that shows how far the listener hears.
class PlayerDetectionRange final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayerDetectionRange>& type);
  void OnStart() override;
  void OnFrame() override;

  float radius = 2;
  float angleDegree = 100;
  int segments = 10;
  int angleDegreePrecision = 1000;
  int radiusPrecision = 1000;
  engine::Ref<engine::MeshRenderer> meshFilter;
  SectorMeshCreator creator;

 private:
  const engine::Mesh* shown_ = nullptr;
};

/// One of a pair: the listener who walks in comes out in the other.
class Teleport final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<Teleport>& type);
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::SceneObject> DestPositionTrans;
};

/// Keeps the ears facing one way on the plan, however the avatar turns.
class CustomListenerController final : public engine::Component {
 public:
  static void Describe(engine::Type<CustomListenerController>& type);
  void OnFrame() override;

  engine::Vec3 FaceDir{0, 0, 1};
};

}  // namespace game
