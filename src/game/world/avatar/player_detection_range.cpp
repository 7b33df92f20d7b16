/*
 * Shows how far the listener hears as a fan mesh, and places and turns the listener through two
 * smaller components. Each frame PlayerDetectionRange asks its SectorMeshCreator for a fan, gets
 * the cached one until a parameter has moved far enough, and copies the geometry to its renderer
 * when the returned pointer changes. Paired Teleports share the flag IsInTeleportTrans on Player.
 */
#include "game/world/avatar/player_detection_range.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "game/world/avatar/player.h"

namespace game {

// The scaled difference is cut to a whole number: with precision 1000, a radius going from 2 to
// 2.0005 gives about 0.5, cut to 0, while 2.002 forces a rebuild. It is measured from the last
// built values, so slow drift still adds up to a rebuild.
bool SectorMeshCreator::checkDiff(float new_radius, float new_angle, int new_segments, int angleDegreePrecision,
                                  int radiusPrecision) const {
  return new_segments != segments || static_cast<int>((new_angle - angleDegree) * angleDegreePrecision) != 0 ||
         static_cast<int>((new_radius - radius) * radiusPrecision) != 0;
}

const engine::Mesh* SectorMeshCreator::CreateMesh(float new_radius, float new_angle, int new_segments,
                                                  int angleDegreePrecision, int radiusPrecision) {
  if (cacheMesh && !checkDiff(new_radius, new_angle, new_segments, angleDegreePrecision, radiusPrecision)) {
    return cacheMesh.get();
  }
  // The new mesh is allocated while the old one is still held, so its address differs, and
  // PlayerDetectionRange::OnFrame relies on that to notice a rebuild. The assignment then frees
  // the old mesh, so earlier pointers die here.
  cacheMesh = Create(new_radius, new_angle, new_segments);
  radius = new_radius;
  angleDegree = new_angle;
  segments = new_segments;
  return cacheMesh.get();
}

std::unique_ptr<engine::Mesh> SectorMeshCreator::Create(float radius, float angleDegree, int segments) {
  // Keeps the division by segments below defined for zero or negative input.
  segments = std::max(segments, 1);
  auto mesh = std::make_unique<engine::Mesh>();
  const float angle = angleDegree * 0.017453292f;
  float at = angle / 2;
  mesh->vertices.emplace_back(0, 1, 0);
  for (int i = 0; i <= segments; ++i, at -= angle / segments) {
    mesh->vertices.emplace_back(std::cos(at) * radius, 1, std::sin(at) * radius);
  }
  // Vertex 0 is the apex. Ten segments give rim indices 1 to 11, and the last triangle is {0, 10,
  // 11}.
  for (int k = 0; k < segments; ++k) mesh->triangles.insert(mesh->triangles.end(), {0, k + 1, k + 2});
  for (const engine::Vec3& vertex : mesh->vertices) mesh->uvs.emplace_back(vertex.x, vertex.z);
  return mesh;
}

void PlayerDetectionRange::Describe(engine::Type<PlayerDetectionRange>& type) {
  type.Field("radius", &PlayerDetectionRange::radius)
      .Field("angleDegree", &PlayerDetectionRange::angleDegree)
      .Field("segments", &PlayerDetectionRange::segments)
      .Field("angleDegreePrecision", &PlayerDetectionRange::angleDegreePrecision)
      .Field("radiusPrecision", &PlayerDetectionRange::radiusPrecision);
}

void PlayerDetectionRange::OnStart() { meshFilter = Get<engine::MeshRenderer>(); }

void PlayerDetectionRange::OnFrame() {
  const engine::Mesh* fan = creator.CreateMesh(radius, angleDegree, segments, angleDegreePrecision, radiusPrecision);
  if (!meshFilter || fan == shown_) return;
  shown_ = fan;
  engine::Mesh& own = meshFilter->OwnMesh();
  own.vertices = fan->vertices;
  own.triangles = fan->triangles;
  own.uvs = fan->uvs;
  own.normals.clear();
  own.colors.clear();
}

void Teleport::Describe(engine::Type<Teleport>& type) { type.Field("DestPositionTrans", &Teleport::DestPositionTrans); }

void Teleport::OnTriggerEnter(engine::Collider& other) {
  Player* listener = LevelPlayer();
  if (other.object().tag != "Player" || !listener || !DestPositionTrans) return;
  // Entering one teleport sets the flag and moves the listener; the arrival triggers the other,
  // which clears the flag and stops there. Without it the pair would bounce the listener back and
  // forth.
  listener->IsInTeleportTrans = !listener->IsInTeleportTrans;
  if (!listener->IsInTeleportTrans) return;
  listener->object().SetPosition(DestPositionTrans->Position());
  listener->object().SetLocalEuler(DestPositionTrans->LocalEuler());
}

void CustomListenerController::Describe(engine::Type<CustomListenerController>& type) {
  type.Field("FaceDir", &CustomListenerController::FaceDir);
}

void CustomListenerController::OnFrame() { object().SetEuler({0, 0, 1}); }

}  // namespace game
